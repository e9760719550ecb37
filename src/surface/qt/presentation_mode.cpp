#include "surface/qt/presentation_mode.h"

#include <QAction>

#include "surface/qt/plot_widget.h"

namespace diathlasi {

std::unique_ptr<QSettings> PresentationMode::settings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("diathlasi"),
                                       QStringLiteral("diathlasi"));
}

bool PresentationMode::remembered() { return settings()->value(QLatin1String(kSettingsKey), false).toBool(); }

PresentationMode::PresentationMode(PlotWidget* plot) : QObject(plot) {
    action_ = new QAction(tr("Λειτουργία παρουσίασης"), plot);
    action_->setCheckable(true);
    action_->setShortcut(QKeySequence(Qt::Key_F6));
    action_->setShortcutContext(Qt::WindowShortcut);
    action_->setShortcutVisibleInContextMenu(true);
    action_->setToolTip(tr("Παχύτερες γραμμές, μεγαλύτερα σημεία και γράμματα, για προβολή στην τάξη"));
    plot->addAction(action_);

    plot->set_presentation(remembered());
    action_->setChecked(plot->presentation());
    connect(action_, &QAction::toggled, plot, &PlotWidget::set_presentation);
    // However it is switched, the menu shows it and the next run starts so.
    connect(plot, &PlotWidget::presentation_changed, this, [this](bool on) {
        action_->setChecked(on);
        settings()->setValue(QLatin1String(kSettingsKey), on);
    });
}

}  // namespace diathlasi
