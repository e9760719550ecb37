#include "ui/headless.h"

#include <ostream>

#include "model/lesson_ray_facts.h"
#include "model/wave_model.h"
#include "surface/core/scripted_dialogs.h"
#include "surface/qt/picture_export.h"
#include "ui/handout.h"
#include "ui/translated_texts.h"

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
    PlotSurface surface;
    const HeadlessOutcome outcome = run_headless_lesson(lesson, surface, err);
    const QSize size(cl.width, cl.height);
    const Picture picture = cl.bare ? surface.picture()
                                    : handout_picture(surface.picture(), size,
                                                      handout_settings_line(outcome.settings, outcome.rays_degrees));
    // A JSON file carries the exact figures of the lesson's rays beside the picture.
    const std::string ray_facts = ray_facts_json_member(lesson_ray_facts(outcome.state));

    // The name as it came, in bytes: export_picture refuses one that would
    // be written under another name.
    const ExportResult result = export_picture(picture, cl.export_file.value_or(std::string()), size, 1.0,
                                               default_render_style(), ray_facts);
    if (!result.ok) {
        err << "diathlasi: " << result.error.toStdString() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace diathlasi
