#include "ui/headless.h"

#include <ostream>
#include <sstream>

#include "model/lesson.h"
#include "model/wave_model.h"
#include "surface/core/scripted_dialogs.h"
#include "surface/qt/picture_export.h"
#include "ui/handout.h"
#include "ui/survey_files.h"
#include "ui/translated_texts.h"
#include "ui/travel_time_plot.h"

namespace diathlasi {

namespace {

// The lesson's steps after its start, as a Lesson takes them.
void run_steps(Lesson& lesson, ScriptedDialogs& dialogs, const HeadlessLesson& steps) {
    // One reply per prompt: were a reply rejected, the prompt would get
    // nothing next and end there.
    for (const auto& a : steps.angles) {
        dialogs.reply(a);
        lesson.ask_new_angle();
    }
    if (steps.rezoom) lesson.rezoom(*steps.rezoom);
}

}  // namespace

HeadlessOutcome run_headless_lesson(const HeadlessLesson& steps, PlotSurface& surface, std::ostream& notices) {
    // A prompt with no reply left ends as Cancel does.
    ScriptedDialogs dialogs(ScriptedDialogs::WhenNoReply::Cancel);
    dialogs.on_notice = [&notices](const std::string& text) { notices << "diathlasi: " << text << '\n'; };
    WaveModel model;
    Lesson lesson(model, surface, dialogs);
    lesson.set_texts(translated_lesson_texts());
    lesson.start(steps.settings, false);
    run_steps(lesson, dialogs, steps);
    return {lesson.settings(), model.state().rays_degrees, model.state()};
}

int run_export(const CommandLine& cl, std::ostream& err) {
    HeadlessLesson steps;
    if (cl.gradient) steps.settings.gradient = static_cast<std::int16_t>(*cl.gradient);
    if (cl.zoom) steps.settings.zoom = static_cast<std::int16_t>(*cl.zoom);
    steps.angles = cl.angles;
    if (cl.rezoom) steps.rezoom = static_cast<std::int16_t>(*cl.rezoom);

    PlotSurface surface;
    ScriptedDialogs dialogs(ScriptedDialogs::WhenNoReply::Cancel);
    dialogs.on_notice = [&err](const std::string& text) { err << "diathlasi: " << text << '\n'; };
    WaveModel model;
    Lesson lesson(model, surface, dialogs);
    lesson.set_texts(translated_lesson_texts());
    // The faint picture: the same lesson, its rays too, at the gradient
    // before. Its notices would only repeat the lesson's, so they are dropped.
    if (cl.previous_gradient) {
        Settings before = steps.settings;
        before.gradient = static_cast<std::int16_t>(*cl.previous_gradient);
        std::vector<LessonStep> list;
        for (const auto& a : steps.angles) list.push_back(LessonStep{a, 0});
        if (steps.rezoom) list.push_back(LessonStep{std::nullopt, *steps.rezoom});
        lesson.keep_as_previous(before, list);
    }
    lesson.start(steps.settings, false);
    run_steps(lesson, dialogs, steps);
    int status = 0;
    lesson.set_overlays(cl.overlays);
    // Without a window the picks are the automatic ones.
    if (cl.survey) lesson.set_survey(*cl.survey);
    const auto report = [&err, &status](const ExportResult& result) {
        if (!result.ok) {
            err << "diathlasi: " << result.error.toStdString() << '\n';
            status = 1;
        }
    };

    if (cl.export_file) {
        const QSize size(cl.width, cl.height);
        // Views over the lesson's own pictures: a lesson of a thousand rays
        // with its overlays is written without a copy of any of them.
        const PictureView lesson_picture = lesson.view_picture(false, size.width(), size.height());
        const PictureView picture = cl.bare ? lesson_picture
                                            : handout_view(lesson_picture, size, lesson.settings_line());
        // Pictures and PDFs lay the handout out with the key beside the
        // drawing; the JSON file keeps the picture above as its data.
        const Handout handout = cl.bare ? Handout{} : handout_sheet(lesson_picture, size, lesson.settings_line());
        // A JSON file carries the exact figures of the lesson's rays beside
        // the picture, and where the layered rays come out while they are
        // drawn.
        std::string ray_facts = lesson.ray_facts_member();
        if (cl.survey) ray_facts += ",\n" + lesson.survey_member(size.width(), size.height());
        // The name as it came, in bytes: export_picture refuses one that
        // would be written under another name.
        RenderStyle style = default_render_style();
        style.palette = cl.palette;
        const ExportResult result = export_picture(picture, *cl.export_file, size, 1.0, style, ray_facts,
                                                   cl.bare ? nullptr : &handout, cl.paper);
        if (!result.ok) {
            err << "diathlasi: " << result.error.toStdString() << '\n';
            status = 1;
        }
    }
    if (cl.travel_times_file) {
        const ExportResult result = write_travel_times(*cl.travel_times_file, lesson.state(), lesson.picture(),
                                                       QSize(cl.width, cl.height), cl.palette, cl.paper,
                                                       lesson.survey(cl.width, cl.height));
        if (!result.ok) {
            err << "diathlasi: " << result.error.toStdString() << '\n';
            status = 1;
        }
    }
    if (cl.seismograms_file || cl.survey_file) {
        // Over what the plot of the export, or of a full screen, shows.
        const auto survey = lesson.survey(cl.width, cl.height);
        if (cl.seismograms_file)
            report(write_seismograms(*cl.seismograms_file, *survey, QSize(kSeismogramsWidth, kSeismogramsHeight),
                                     cl.paper));
        if (cl.survey_file) report(write_survey_csv(*cl.survey_file, *survey));
    }
    if (cl.mystery_file) {
        MysteryLesson mystery;
        mystery.gradient_setting = lesson.settings().gradient;
        if (cl.survey) mystery.survey = *cl.survey;
        report(write_mystery_file(*cl.mystery_file, mystery));
    }
    return status;
}

}  // namespace diathlasi
