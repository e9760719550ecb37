#include "ui/translated_texts.h"

#include <QCoreApplication>
#include <QTranslator>

#include "ui/survey_files.h"
#include "ui/travel_time_plot.h"

namespace diathlasi {

namespace {

std::string words(const QString& text) { return text.toStdString(); }

}  // namespace

std::unique_ptr<QTranslator> load_translation(Language language) {
    const bool greek = language == Language::Greek;
    auto translator = std::make_unique<QTranslator>();
    // Built from translations/ by lrelease and embedded in the program. The
    // Greek one carries Qt's own texts (dialog buttons, menus); the program's
    // are Greek already.
    const QString file = greek ? QStringLiteral(":/i18n/qtbase_el.qm") : QStringLiteral(":/i18n/diathlasi_en.qm");
    if (!translator->load(file)) {
        if (greek)
            qWarning("diathlasi: the Greek translation of Qt's own texts could not be loaded; they stay English");
        else
            qWarning("diathlasi: the English translation could not be loaded; the interface stays Greek");
        return nullptr;
    }
    return translator;
}

std::unique_ptr<QTranslator> install_translation(std::unique_ptr<QTranslator> translation) {
    if (translation && !QCoreApplication::installTranslator(translation.get())) {
        qWarning("diathlasi: a translation could not be installed; its texts stay in the sources' language");
        return nullptr;
    }
    return translation;
}

std::unique_ptr<QTranslator> install_translation(Language language) {
    return install_translation(load_translation(language));
}

// The Greek sources here are the same words as ModelTexts' defaults: with no
// translation installed the model's texts do not change.
ModelTexts translated_model_texts() {
    ModelTexts t;
    //: Written in the plot's corner before the launch angle in degrees, e.g. "γωνία = 45".
    t.angle_label = words(QCoreApplication::translate("diathlasi::WaveModel", "γωνία = "));
    //: Written beside each wavefront before its step number; T is the symbol for time.
    t.step_label = words(QCoreApplication::translate("diathlasi::WaveModel", " T = "));
    //: A front point above the surface: "<this>0.35i = 5t = 3".
    t.strange_value = words(QCoreApplication::translate("diathlasi::WaveModel", "παράξενη τιμή = "));
    //: The ray number in the strange-value notice; i is the ray's index.
    t.strange_ray = words(QCoreApplication::translate("diathlasi::WaveModel", "i = "));
    //: The step number in the strange-value notice; t is the step's index.
    t.strange_step = words(QCoreApplication::translate("diathlasi::WaveModel", "t = "));
    //: Written in the shaded region of the plot, at a negative gradient, below the depth where the speed would be 0.
    t.no_speed = words(QCoreApplication::translate("diathlasi::WaveModel",
                                                   "εδώ η ταχύτητα θα ήταν μηδέν ή αρνητική: το μοντέλο δεν ισχύει"));
    //: The prompt for a new launch angle, in degrees.
    t.angle_prompt = words(QCoreApplication::translate("diathlasi::WaveModel", "Δώσε γωνία"));
    //: The short line under the angle prompt: what an angle means.
    t.angle_meaning = words(QCoreApplication::translate(
        "diathlasi::WaveModel", "0° οριζόντια προς τα δεξιά· θετικές γωνίες προς τα πάνω, αρνητικές προς τα κάτω"));
    //: Before the quoted reply that is not an angle.
    t.rejected_reply_before = words(QCoreApplication::translate("diathlasi::WaveModel", "Το «"));
    //: After the quoted reply that is not an angle.
    t.rejected_reply_after = words(QCoreApplication::translate(
        "diathlasi::WaveModel", "» δεν είναι γωνία. Δώσε τη γωνία σε μοίρες, με αριθμό, για παράδειγμα -30 ή 45,5."));
    //: A new ray asked for when the lesson already has as many as it takes; %1 is that number.
    t.ray_limit = words(QCoreApplication::translate("diathlasi::WaveModel",
                                                    "Το μάθημα έχει ήδη %1 νέες ακτίνες, όσες χωράει. Άλλαξε τον "
                                                    "συντελεστή ταχύτητας για να ξεκινήσει από την αρχή."));
    return t;
}

SettingsLineTexts translated_settings_line_texts() {
    SettingsLineTexts t;
    //: The speed gradient in the settings line of a saved picture.
    t.gradient = words(QCoreApplication::translate("diathlasi::Handout", "συντελεστής ταχύτητας %1"));
    //: The zoom factor in the settings line of a saved picture; the Χ stands for "times".
    t.zoom = words(QCoreApplication::translate("diathlasi::Handout", "κλίμακα Χ %1"));
    //: After the first launch angles of a long list: how many more rays there are.
    t.more_angles = words(QCoreApplication::translate("diathlasi::Handout", " … και %1 ακόμη"));
    //: The launch angle of the one ray in a saved picture.
    t.one_angle = words(QCoreApplication::translate("diathlasi::Handout", "γωνία: %1"));
    //: The launch angles of the rays in a saved picture, in the order they were given.
    t.angles = words(QCoreApplication::translate("diathlasi::Handout", "γωνίες: %1"));
    return t;
}

LessonTexts translated_lesson_texts() {
    LessonTexts t;
    t.model = translated_model_texts();
    t.legend = translated_legend_texts();
    t.axes = translated_axes_texts();
    t.travel_times = translated_travel_time_texts();
    t.settings_line = translated_settings_line_texts();
    t.survey = translated_survey_texts();
    return t;
}

// As with the model's texts, the Greek sources are the defaults of the structs.
LegendTexts translated_legend_texts() {
    LegendTexts t;
    //: The key to the marks: the red mark where the waves start.
    t.source = words(QCoreApplication::translate("diathlasi::Legend", "πηγή κυμάτων"));
    //: The key: the green dots the march computes.
    t.front_points = words(QCoreApplication::translate("diathlasi::Legend", "σημεία των μετώπων"));
    //: The key: the lines that join a step's points; T is the step label written beside them.
    t.front_lines = words(QCoreApplication::translate("diathlasi::Legend", "μέτωπο κύματος στο βήμα T"));
    //: The key: a ray drawn green, all along its path: one launched downward (or straight up or down).
    t.ray_down = words(QCoreApplication::translate("diathlasi::Legend", "ακτίνα που ξεκινά κάτω ή κατακόρυφα"));
    //: The key: a ray drawn blue, all along its path: one launched upward.
    t.ray_up = words(QCoreApplication::translate("diathlasi::Legend", "ακτίνα που ξεκινά προς τα πάνω"));
    //: The key: the red ray of a uniform medium (speed gradient 0), a straight line.
    t.straight_ray = words(QCoreApplication::translate("diathlasi::Legend", "ευθεία ακτίνα (συντελεστής 0)"));
    //: The key: the dotted line in the direction the ray is launched.
    t.launch_direction = words(QCoreApplication::translate("diathlasi::Legend", "αρχική διεύθυνση της ακτίνας"));
    //: The key: the dotted line at a ray's exit, the direction in which the ray arrives at the surface, drawn back into
    //: the ground.
    t.exit_line = words(QCoreApplication::translate("diathlasi::Legend", "διεύθυνση άφιξης στην επιφάνεια"));
    //: The key: the coloured medium below the ground surface.
    t.surface = words(QCoreApplication::translate("diathlasi::Legend", "το μέσο κάτω από την επιφάνεια"));
    //: The key: the grey shade deep down where, at a negative gradient, the speed law gives no speed.
    t.no_speed = words(QCoreApplication::translate("diathlasi::Legend", "χωρίς ταχύτητα: εδώ το μοντέλο δεν ισχύει"));
    //: The key: the medium shaded as thin layers, each of one speed.
    t.medium_layers = words(QCoreApplication::translate("diathlasi::Legend", "λεπτά στρώματα σταθερής ταχύτητας"));
    //: The key: the orange polyline of a ray traced through the thin layers.
    t.layered_ray = words(
        QCoreApplication::translate("diathlasi::Legend", "ακτίνα μέσα από τα στρώματα (νόμος του Snell)"));
    //: The key: the purple circles of the exact solution.
    t.exact_front = words(QCoreApplication::translate("diathlasi::Legend", "ακριβές μέτωπο κύματος"));
    //: The key: the faint fronts and rays of the picture before the last change of the speed gradient.
    t.previous = words(QCoreApplication::translate("diathlasi::Legend", "πριν από την αλλαγή του συντελεστή"));
    //: The key: the small triangles on the surface line, the geophones of a refraction survey.
    t.geophones = words(QCoreApplication::translate("diathlasi::Legend", "γεώφωνο (σεισμόμετρο) στην επιφάνεια"));
    //: The key, under its rows while the exact fronts are on: what the march's front lines and the exact fronts are,
    //: and why they differ.
    t.fronts_differ = words(
        QCoreApplication::translate("diathlasi::Legend",
                                    "Τα μέτωπα του μαθήματος: κάθε σημείο τους προχωρά ευθεία από την πηγή, με την "
                                    "ταχύτητα που έχει εκεί όπου βρίσκεται. Τα ακριβή μέτωπα ακολουθούν τις καμπύλες "
                                    "ακτίνες· γι’ αυτό τα δύο διαφέρουν, λίγο στην αρχή και περισσότερο αργότερα."));
    return t;
}

AxesTexts translated_axes_texts() {
    AxesTexts t;
    //: The axis along the surface: the horizontal distance.
    t.distance = words(QCoreApplication::translate("diathlasi::Axes", "x"));
    //: The axis down the left edge of the plot.
    t.depth = words(QCoreApplication::translate("diathlasi::Axes", "βάθος"));
    //: Written just above the surface line.
    t.surface = words(QCoreApplication::translate("diathlasi::Axes", "επιφάνεια"));
    return t;
}

QString application_display_name() { return QCoreApplication::translate("diathlasi::App", "Διάθλαση"); }

}  // namespace diathlasi
