#include "ui/handout.h"

#include <QCoreApplication>

#include "model/legend.h"
#include "model/wave_model.h"
#include "surface/core/axes.h"
#include "surface/core/format.h"
#include "surface/qt/plot_widget.h"
#include "ui/legend_view.h"
#include "ui/main_window.h"
#include "ui/translated_texts.h"

namespace diathlasi {

namespace {

// The pieces of the settings line are joined by this; the key breaks the
// line there when it is too long.
constexpr const char* kSeparator = " · ";

// More angles than this make a line no one reads; the rest are counted.
constexpr std::size_t kAnglesShown = 8;

// An angle as given: whole degrees without decimals, otherwise up to two.
std::string angle_text(double degrees) {
    std::string text = format_number(degrees, "0.00");
    if (const auto dot = text.find('.'); dot != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text + "°";
}

}  // namespace

std::string handout_settings_line(const Settings& settings, const std::vector<double>& rays_degrees) {
    const auto number = [](double v) { return QString::fromStdString(format_number(v, "0.00")); };
    QStringList pieces;
    //: The speed gradient in the settings line of a saved picture.
    pieces << QCoreApplication::translate("diathlasi::Handout", "συντελεστής ταχύτητας %1")
                  .arg(number(settings.gradient_value()));
    //: The zoom factor in the settings line of a saved picture; the Χ stands for "times".
    pieces << QCoreApplication::translate("diathlasi::Handout", "κλίμακα Χ %1")
                  .arg(number(static_cast<float>(settings.zoom) / 20.0f));
    if (!rays_degrees.empty()) {
        QStringList angles;
        for (std::size_t k = 0; k < rays_degrees.size() && k < kAnglesShown; ++k)
            angles << QString::fromStdString(angle_text(rays_degrees[k]));
        QString list = angles.join(QStringLiteral(", "));
        if (rays_degrees.size() > kAnglesShown) {
            //: After the first launch angles of a long list: how many more rays there are.
            list += QCoreApplication::translate("diathlasi::Handout", " … και %1 ακόμη")
                        .arg(static_cast<qulonglong>(rays_degrees.size() - kAnglesShown));
        }
        if (rays_degrees.size() == 1) {
            //: The launch angle of the one ray in a saved picture.
            pieces << QCoreApplication::translate("diathlasi::Handout", "γωνία: %1").arg(list);
        } else {
            //: The launch angles of the rays in a saved picture, in the order they were given.
            pieces << QCoreApplication::translate("diathlasi::Handout", "γωνίες: %1").arg(list);
        }
    }
    return pieces.join(QString::fromUtf8(kSeparator)).toStdString();
}

Picture handout_picture(const Picture& lesson, QSize size, const std::string& settings_line, HandoutParts parts) {
    const double w = size.width(), h = size.height();
    const Picture none = overlay_for(lesson);
    return compose_picture(lesson, parts.axes ? axes_for_picture(lesson, w, h, translated_axes_texts()) : none,
                           parts.legend ? legend_for_picture(lesson, w, h, translated_legend_texts(), settings_line)
                                        : none);
}

void show_legend_and_axes(MainWindow& window, PlotWidget& plot, const WaveModel& model) {
    plot.set_axes(translated_axes_texts());
    plot.set_handout_legend([&window, &model, texts = translated_legend_texts()](const Picture& lesson, QSize size) {
        return legend_for_picture(lesson, size.width(), size.height(), texts,
                                  handout_settings_line(window.settings(), model.state().rays_degrees));
    });
    auto* legend = new LegendView(translated_legend_texts());
    window.add_to_side_panel(legend);
    // The key explains the overlays while the plot shows them.
    QObject::connect(&plot, &PlotWidget::picture_drawn, legend,
                     [&plot, legend] { legend->set_overlays(plot.layers_shown()); });
}

}  // namespace diathlasi
