// Rendering a finished Picture to an image: the plot area of a 1920x1080
// screen (1344x1080 logical pixels) at device pixel ratio 1 and 2, the way
// the plot widget, a PNG export and the clipboard copy render it; and the
// copy of the plot widget's image onto the window.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <sstream>

#include "bench_report.h"
#include "surface/qt/picture_export.h"
#include "ui/headless.h"

namespace diathlasi {
namespace {

const QSize kPlot(1344, 1080);

// The picture a lesson leaves: a run at a gradient setting with the default
// ray; with `rezoom`, redrawn after a zoom change to 21.
PlotSurface& lesson_picture(int gradient, bool rezoom = false) {
    static PlotSurface defaults, uniform, redrawn;
    PlotSurface& surface = rezoom ? redrawn : gradient == 0 ? uniform : defaults;
    if (surface.picture().empty()) {
        HeadlessLesson lesson;
        lesson.settings.gradient = static_cast<std::int16_t>(gradient);
        if (rezoom) lesson.rezoom = 21;
        std::ostringstream notices;
        run_headless_lesson(lesson, surface, notices);
    }
    return surface;
}

void render(benchmark::State& state, int gradient, double dpr, bool rezoom = false) {
    const Picture& picture = lesson_picture(gradient, rezoom).picture();
    const RenderStyle style = default_render_style();
    for (auto _ : state) {
        QImage image = render_picture_image(picture, kPlot, dpr, style);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["ops"] = static_cast<double>(picture.size());
}

// The plot widget's way: into an image it keeps, in the format given.
void render_into(benchmark::State& state, QImage::Format format) {
    const Picture& picture = lesson_picture(25).picture();
    const RenderStyle style = default_render_style();
    QImage image(kPlot * 2, format);
    image.setDevicePixelRatio(2);
    for (auto _ : state) {
        QPainter painter(&image);
        render_picture(painter, picture, QRectF(QPointF(0, 0), QSizeF(kPlot)), style);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Painting that image onto a window's pixels (an RGB32 image, as a raster
// backing store is): the floor of a repaint of the whole plot.
void copy_onto_window(benchmark::State& state, QImage::Format format) {
    QImage cache(kPlot * 2, format);
    cache.setDevicePixelRatio(2);
    cache.fill(Qt::white);
    QImage window(kPlot * 2, QImage::Format_RGB32);
    window.setDevicePixelRatio(2);
    for (auto _ : state) {
        QPainter painter(&window);
        painter.drawImage(QPointF(0, 0), cache);
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
}

void register_all() {
    const auto reg = [](const char* name, auto fn) { bench::register_timed(name, fn, benchmark::kMillisecond, 0.3); };
    reg("render/1344x1080", [](benchmark::State& s) { render(s, 25, 1); });
    reg("render/2688x2160", [](benchmark::State& s) { render(s, 25, 2); });
    reg("render/1344x1080/gradient_0", [](benchmark::State& s) { render(s, 0, 1); });
    reg("render/2688x2160/gradient_0", [](benchmark::State& s) { render(s, 0, 2); });
    reg("render/2688x2160/zoom_redraw", [](benchmark::State& s) { render(s, 25, 2, true); });
    reg("render/2688x2160/kept/rgb32", [](benchmark::State& s) { render_into(s, QImage::Format_RGB32); });
    reg("render/2688x2160/kept/argb32pm",
        [](benchmark::State& s) { render_into(s, QImage::Format_ARGB32_Premultiplied); });
    reg("copy/2688x2160/rgb32", [](benchmark::State& s) { copy_onto_window(s, QImage::Format_RGB32); });
    reg("copy/2688x2160/argb32pm",
        [](benchmark::State& s) { copy_onto_window(s, QImage::Format_ARGB32_Premultiplied); });
}

}  // namespace
}  // namespace diathlasi

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    diathlasi::register_all();
    diathlasi::bench::run_and_summarise(argc, argv, "rendering a Picture to an image", {});
    return 0;
}
