#include "ui/headless.h"

#include <ostream>
#include <sstream>

#include "model/lesson_overlays.h"

#include "model/wave_model.h"
#include "surface/core/scripted_dialogs.h"
#include "surface/qt/picture_export.h"
#include "ui/translated_texts.h"
#include "ui/travel_time_plot.h"

namespace diathlasi {

SimulationState run_headless_lesson(const HeadlessLesson& lesson, PlotSurface& surface, std::ostream& notices) {
    // A prompt with no reply left ends as Cancel does.
    ScriptedDialogs dialogs(ScriptedDialogs::WhenNoReply::Cancel);
    dialogs.on_notice = [&notices](const std::string& text) { notices << "diathlasi: " << text << '\n'; };
    WaveModel model;
    model.set_texts(translated_model_texts());
    model.attach(&surface, &dialogs);
    Settings settings = lesson.settings;
    model.run_simulation(settings);
    // One reply per prompt: were a reply rejected, the prompt would get
    // nothing next and end there.
    for (const auto& a : lesson.angles) {
        dialogs.reply(a);
        model.ask_launch_angle(settings);
    }
    if (lesson.rezoom) {
        settings.zoom = *lesson.rezoom;
        model.redraw_plot(settings);
    }
    model.attach(nullptr, nullptr);
    return model.state();
}

int run_export(const CommandLine& cl, std::ostream& err) {
    HeadlessLesson lesson;
    if (cl.gradient) lesson.settings.gradient = static_cast<std::int16_t>(*cl.gradient);
    if (cl.zoom) lesson.settings.zoom = static_cast<std::int16_t>(*cl.zoom);
    lesson.angles = cl.angles;
    if (cl.rezoom) lesson.rezoom = static_cast<std::int16_t>(*cl.rezoom);

    // The faint picture: the same lesson, its rays too, at the gradient
    // before. Its notices were told by its own run, so they are not repeated.
    Picture previous;
    if (cl.previous_gradient) {
        HeadlessLesson before = lesson;
        before.settings.gradient = static_cast<std::int16_t>(*cl.previous_gradient);
        PlotSurface surface_before;
        std::ostringstream quiet;
        run_headless_lesson(before, surface_before, quiet);
        previous = previous_picture(surface_before.picture());
    }
    PlotSurface surface;
    const SimulationState state = run_headless_lesson(lesson, surface, err);

    int status = 0;
    if (cl.export_file) {
        const QSize size(cl.width, cl.height);
        const OverlayPictures overlays =
            draw_lesson_overlays(cl.overlays, state, surface.picture(), size.width(), size.height(),
                                 cl.previous_gradient ? &previous : nullptr, translated_model_texts().step_label);
        const Picture picture = overlays.empty() ? surface.picture()
                                                 : compose_picture(surface.picture(), overlays.under, overlays.over);
        // The name as it came, in bytes: export_picture refuses one that
        // would be written under another name.
        const ExportResult result = export_picture(picture, *cl.export_file, size, 1.0, default_render_style());
        if (!result.ok) {
            err << "diathlasi: " << result.error.toStdString() << '\n';
            status = 1;
        }
    }
    if (cl.travel_times_file) {
        const ExportResult result = write_travel_times(*cl.travel_times_file, state, surface.picture());
        if (!result.ok) {
            err << "diathlasi: " << result.error.toStdString() << '\n';
            status = 1;
        }
    }
    return status;
}

}  // namespace diathlasi
