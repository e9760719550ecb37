#include "surface/qt/presentation_mode.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "surface/qt/picture_export.h"
#include "surface/qt/plot_widget.h"
#include "surface/qt/qt_dialogs.h"
#include "surface/qt/settings_file.h"

namespace diathlasi {

std::unique_ptr<QSettings> PresentationMode::settings() {
    return std::make_unique<QSettings>(settings_file::path(), QSettings::IniFormat);
}

bool PresentationMode::remembered() { return settings_file::value(QLatin1String(kSettingsKey), false).toBool(); }

void PresentationMode::remember(bool on) {
    if (settings_file::set_value(QLatin1String(kSettingsKey), on) || told_not_saved_) return;
    // Said once: the mode itself works, and a teacher switching it on and off
    // in front of a class needs no box each time.
    told_not_saved_ = true;
    auto* plot = qobject_cast<QWidget*>(parent());
    auto* box = new QMessageBox(
        QMessageBox::Information, QApplication::applicationDisplayName(),
        tr("Η επιλογή της λειτουργίας παρουσίασης δεν αποθηκεύτηκε για την επόμενη φορά: το αρχείο ρυθμίσεων "
           "«%1» δεν μπορεί να χρησιμοποιηθεί αυτή τη στιγμή.")
            .arg(quoted_file_name(settings_file::path())),
        QMessageBox::Ok, plot ? plot->window() : nullptr);
    box->setObjectName(QStringLiteral("settings_not_saved"));
    box->button(QMessageBox::Ok)->setText(DialogButtonTexts().ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Not modal: the lesson goes on behind it.
    box->setModal(false);
    box->show();
}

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
        remember(on);
    });
}

}  // namespace diathlasi
