#include "ui/headless.h"

#include <ostream>
#include <sstream>

#include "model/lesson_overlays.h"
#include "model/lesson_ray_facts.h"
#include "model/wave_model.h"
#include "surface/core/scripted_dialogs.h"
#include "surface/qt/picture_export.h"
#include "ui/handout.h"
#include "ui/translated_texts.h"
#include "ui/travel_time_plot.h"

namespace diathlasi {

HeadlessOutcome run_headless_lesson(const HeadlessLesson& lesson, PlotSurface& surface, std::ostream& notices) {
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
    return {settings, model.state().rays_degrees, model.state()};
}

int run_export(const CommandLine& cl, std::ostream& err) {
    HeadlessLesson lesson;
    if (cl.gradient) lesson.settings.gradient = static_cast<std::int16_t>(*cl.gradient);
    if (cl.zoom) lesson.settings.zoom = static_cast<std::int16_t>(*cl.zoom);
    lesson.angles = cl.angles;
    if (cl.rezoom) lesson.rezoom = static_cast<std::int16_t>(*cl.rezoom);

    // The faint picture: the same lesson, its rays too, at the gradient
    // before. Its notices would only repeat the lesson's, so they are dropped.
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
    const HeadlessOutcome outcome = run_headless_lesson(lesson, surface, err);

    int status = 0;
    if (cl.export_file) {
        const QSize size(cl.width, cl.height);
        const OverlayPictures overlays = draw_lesson_overlays(
            cl.overlays, outcome.state, surface.picture(), size.width(), size.height(),
            cl.previous_gradient ? &previous : nullptr, translated_model_texts().step_label);
        const Picture lesson_picture = overlays.empty()
                                           ? surface.picture()
                                           : compose_picture(surface.picture(), overlays.under, overlays.over);
        const Picture picture = cl.bare
                                    ? lesson_picture
                                    : handout_picture(lesson_picture, size,
                                                      handout_settings_line(outcome.settings, outcome.rays_degrees));
        // A JSON file carries the exact figures of the lesson's rays beside
        // the picture, and where the layered rays come out while they are
        // drawn.
        const std::string ray_facts = ray_facts_json_member(
            lesson_ray_facts(outcome.state), lesson_layered_exits(outcome.state, cl.overlays.layer_thickness));
        // The name as it came, in bytes: export_picture refuses one that
        // would be written under another name.
        const ExportResult result = export_picture(picture, *cl.export_file, size, 1.0, default_render_style(),
                                                   ray_facts);
        if (!result.ok) {
            err << "diathlasi: " << result.error.toStdString() << '\n';
            status = 1;
        }
    }
    if (cl.travel_times_file) {
        const ExportResult result = write_travel_times(*cl.travel_times_file, outcome.state, surface.picture());
        if (!result.ok) {
            err << "diathlasi: " << result.error.toStdString() << '\n';
            status = 1;
        }
    }
    return status;
}

}  // namespace diathlasi
