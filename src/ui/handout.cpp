/*
 * Builds the handout forms of a lesson picture and ties the main window's key to the plot.
 * handout_view and handout_picture lay the scales and the key over the lesson with compose_view.
 * handout_sheet instead keeps the key as a panel of its own and the settings line as a title.
 * show_legend_and_axes gives the plot its axis texts and a builder for its handout key, adds a
 * foldable LegendView to the side panel and keeps its rows, text scale and palette following the
 * plot. remember_palette restores the plot's two palettes from the settings file and stores them
 * whenever they change.
 */
#include "ui/handout.h"

#include <QCoreApplication>
#include <QEvent>
#include <functional>
#include <utility>

#include "model/legend.h"
#include "model/lesson.h"
#include "model/wave_model.h"
#include "surface/core/axes.h"
#include "surface/qt/plot_widget.h"
#include "surface/qt/settings_file.h"
#include "ui/fold_section.h"
#include "ui/legend_view.h"
#include "ui/main_window.h"
#include "ui/presentation_look.h"
#include "ui/translated_texts.h"

namespace diathlasi {

std::string handout_settings_line(const Settings& settings, const std::vector<double>& rays_degrees) {
    return settings_line(settings, rays_degrees, translated_settings_line_texts());
}

PictureView handout_view(const PictureView& lesson, QSize size, const std::string& settings_line, HandoutParts parts) {
    const double w = size.width(), h = size.height();
    // Scales and key are separate views sharing the lesson's frame, so that compose_view can lay
    // them over it; a part left out stays an empty view.
    PictureView scales, key;
    scales.set_frame_of(lesson);
    key.set_frame_of(lesson);
    if (parts.axes) scales.add(scales.keep(axes_for_picture(lesson, w, h, translated_axes_texts())));
    if (parts.legend) key.add(key.keep(legend_for_picture(lesson, w, h, translated_legend_texts(), settings_line)));
    return compose_view(lesson, scales, key);
}

Picture handout_picture(const Picture& lesson, QSize size, const std::string& settings_line, HandoutParts parts) {
    return handout_view(lesson, size, settings_line, parts).flattened();
}

Handout handout_sheet(const PictureView& lesson, QSize size, const std::string& settings_line, HandoutParts parts) {
    const double w = size.width(), h = size.height();
    Handout handout;
    handout.width = w;
    handout.height = h;
    if (parts.axes) {
        PictureView scales;
        scales.set_frame_of(lesson);
        scales.add(scales.keep(axes_for_picture(lesson, w, h, translated_axes_texts())));
        // The scales are composed with an empty key; without scales the drawing is the lesson as
        // it is.
        handout.drawing = compose_view(lesson, scales, PictureView());
    } else {
        handout.drawing = lesson;
    }
    if (parts.legend) {
        // The title says what the key would have said under its rows.
        if (!lesson.empty())
            handout.key = legend_panel(translated_legend_texts(), std::string(), legend_rows_in(lesson, w, h));
        // The title is set even when the lesson is empty and no panel is made.
        handout.title = settings_line;
    }
    return handout;
}

namespace {

// Calls its function whenever the widget it watches is resized.
class OnResize : public QObject {
public:
    OnResize(QObject* parent, std::function<void()> call) : QObject(parent), call_(std::move(call)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) call_();
        // The event is passed on, so the watched widget still gets its resize.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> call_;
};

}  // namespace

void remember_palette(PlotWidget& plot) {
    const auto read = [](const char* key, Palette fallback) {
        // A missing or unknown name falls back to Lesson for the window and Contrast for the
        // presentation.
        return palette_named(settings_file::value(QLatin1String(key), QString()).toString().toStdString())
            .value_or(fallback);
    };
    plot.set_color_palettes(read(kPaletteKey, Palette::Lesson), read(kPresentationPaletteKey, Palette::Contrast));
    // Both names are written on any change; with the plot as context, the connection ends with the
    // plot.
    QObject::connect(&plot, &PlotWidget::palette_changed, &plot, [&plot] {
        settings_file::set_value(QLatin1String(kPaletteKey),
                                 QString::fromUtf8(palette_name(plot.window_palette()).data()));
        settings_file::set_value(QLatin1String(kPresentationPaletteKey),
                                 QString::fromUtf8(palette_name(plot.presentation_palette()).data()));
    });
}

void show_legend_and_axes(MainWindow& window, PlotWidget& plot, const WaveModel& model) {
    plot.set_axes(translated_axes_texts());
    // The builder reads the window's settings and the model's rays at each call, not now, so a
    // handout shows the lesson as it stands; both are captured by reference and must outlive the
    // plot's calls.
    plot.set_handout_legend(
        [&window, &model, texts = translated_legend_texts()](const PictureView& lesson, QSize size) {
            const std::string line = handout_settings_line(window.settings(), model.state().rays_degrees);
            PlotWidget::HandoutKey key;
            key.corner = legend_for_picture(lesson, size.width(), size.height(), texts, line);
            if (!lesson.empty())
                key.panel = legend_panel(texts, std::string(), legend_rows_in(lesson, size.width(), size.height()));
            key.title = line;
            return key;
        });
    auto* legend = new LegendView(translated_legend_texts());
    // The key folds away on a small screen, under its own name.
    window.add_to_side_panel(new FoldSection(legend->accessibleName(), QStringLiteral("legend_section"), legend));
    // The key explains the marks and the overlays the plot shows, and only
    // those: after every drawing, and when a resized plot shows more or less.
    const auto follow = [&plot, legend] {
        // Outside a replay, read from the plot's own pictures, not a copy.
        legend->set_rows(plot.shown_step_limit()
                             ? legend_rows_in(plot.shown_picture(), plot.width(), plot.height())
                             : legend_rows_in(plot.shown_view(), plot.width(), plot.height(), plot.shown_layers()));
    };
    // With the legend as context, the connection ends when the legend is destroyed.
    QObject::connect(&plot, &PlotWidget::picture_drawn, legend, follow);
    // On a projector the key grows with the window's texts, where there is room.
    const auto grow = [legend](bool on) { legend->set_largest_scale(on ? PresentationLook::kTextFactor : 1); };
    // Applied once now, for a plot that is already in presentation mode.
    grow(plot.presentation());
    QObject::connect(&plot, &PlotWidget::presentation_changed, legend, grow);
    // Done before the legend copies the plot's palette, so that the key starts in the restored
    // one.
    remember_palette(plot);
    legend->set_color_palette(plot.color_palette());
    QObject::connect(&plot, &PlotWidget::palette_changed, legend, &LegendView::set_color_palette);
    // The filter is a child of the legend and goes with it; the rows depend on the plot's width
    // and height, so a resize redraws them.
    plot.installEventFilter(new OnResize(legend, follow));
}

}  // namespace diathlasi
