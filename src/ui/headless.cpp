#include "ui/headless.h"

#include <ostream>

#include "surface/qt/picture_export.h"
#include "ui/translated_texts.h"

namespace diathlasi {

ScriptedDialogs::ScriptedDialogs(std::vector<std::string> replies, std::ostream& notices)
    : replies_(replies.begin(), replies.end()), notices_(notices) {}

void ScriptedDialogs::show_notice(const std::string& text) { notices_ << "diathlasi: " << text << '\n'; }

std::string ScriptedDialogs::ask_text(const std::string&, const std::string&) {
    if (replies_.empty()) return {};
    std::string reply = std::move(replies_.front());
    replies_.pop_front();
    return reply;
}

void run_headless_lesson(const HeadlessLesson& lesson, PlotSurface& surface, std::ostream& notices) {
    FixedControls controls(static_cast<std::int16_t>(lesson.gradient), static_cast<std::int16_t>(lesson.zoom));
    ScriptedDialogs dialogs({}, notices);
    WaveModel model;
    model.set_texts(translated_model_texts());
    model.attach(&surface, &controls, &dialogs);
    model.set_gradient_from_setting(controls.gradient_setting());
    model.run_simulation();
    // One reply per prompt: were a reply rejected, the prompt would get
    // nothing next, which ends it as Cancel does.
    for (const auto& a : lesson.angles) {
        ScriptedDialogs answer({a}, notices);
        model.attach(&surface, &controls, &answer);
        model.ask_launch_angle();
    }
    model.attach(&surface, &controls, &dialogs);
    if (lesson.rezoom) {
        controls.set_zoom_setting(static_cast<std::int16_t>(*lesson.rezoom));
        model.redraw_plot();
    }
    model.attach(nullptr, nullptr, nullptr);
}

int run_export(const CommandLine& cl, std::ostream& err) {
    HeadlessLesson lesson;
    lesson.gradient = cl.gradient.value_or(25);
    lesson.zoom = cl.zoom.value_or(20);
    lesson.angles = cl.angles;
    lesson.rezoom = cl.rezoom;
    PlotSurface surface;
    run_headless_lesson(lesson, surface, err);

    // The name as it came, in bytes: export_picture refuses one that would
    // be written under another name.
    const ExportResult result = export_picture(surface.picture(), cl.export_file.value_or(std::string()),
                                               QSize(cl.width, cl.height), 1.0, default_render_style());
    if (!result.ok) {
        err << "diathlasi: " << result.error.toStdString() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace diathlasi
