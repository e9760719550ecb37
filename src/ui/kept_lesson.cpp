/*
 * Keeps a lesson in the settings file's "lesson" group and reads it back. keep_lesson turns the
 * steps into one line with steps_text and writes that line, the start settings and the overlay
 * flags in a single set_group call. kept_lesson gives nothing unless the gradient and zoom are
 * present as in-range integers. It decodes the steps with steps_of_text, which drops any piece it
 * cannot read, and uses defaults for missing flags.
 */
#include "ui/kept_lesson.h"

#include <QString>
#include <QVariant>
#include <cmath>
#include <cstdlib>

#include "model/angle_reply.h"
#include "model/limits.h"
#include "surface/qt/settings_file.h"

namespace diathlasi {

namespace {

const QString kGroup = QStringLiteral("lesson");

QString key(const char* name) { return kGroup + QLatin1Char('/') + QLatin1String(name); }

bool is_zoom(long value) { return value >= kZoomSettingMin && value <= kZoomSettingMax; }

}  // namespace

std::string steps_text(const std::vector<LessonStep>& steps) {
    std::string text;
    for (const LessonStep& step : steps) {
        if (!text.empty()) text += ';';
        // A step with a reply is written as its angle text, and any other step as its zoom; a
        // reply "-30" followed by zoom 40 gives "a-30;z40".
        text += step.reply ? "a" + *step.reply : "z" + std::to_string(step.zoom);
    }
    return text;
}

std::vector<LessonStep> steps_of_text(const std::string& text) {
    std::vector<LessonStep> steps;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find(';', from);
        if (end == std::string::npos) end = text.size();
        const std::string piece = text.substr(from, end - from);
        from = end + 1;
        // Empty pieces are skipped, whether from ";;" or a trailing ";", and so is a bare letter
        // such as "z".
        if (piece.size() < 2) continue;
        LessonStep step;
        // The angle keeps the text as written, and parse_angle_degrees only checks that it reads.
        if (piece[0] == 'a' && parse_angle_degrees(piece.substr(1))) {
            step.reply = piece.substr(1);
        } else if (piece[0] == 'z') {
            char* rest = nullptr;
            const long zoom = std::strtol(piece.c_str() + 1, &rest, 10);
            // strtol must use up the whole rest: "z4x" leaves rest at 'x' and is dropped, as is a
            // zoom outside the zoom setting's range.
            if (*rest != '\0' || !is_zoom(zoom)) continue;
            step.zoom = static_cast<std::int16_t>(zoom);
        } else {
            continue;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

bool keep_lesson(const KeptLesson& lesson) {
    const Settings start = lesson.start;
    const std::string steps = steps_text(lesson.steps);
    // Measured on the encoded line, so an over-long lesson returns false before anything is
    // written.
    if (steps.size() > kLongestKeptSteps) return false;
    std::vector<std::pair<QString, QVariant>> values{
        {QStringLiteral("gradient"), static_cast<int>(start.gradient)},
        {QStringLiteral("zoom"), static_cast<int>(start.zoom)},
        {QStringLiteral("steps"), QString::fromStdString(steps)},
        {QStringLiteral("exact_fronts"), lesson.overlays.exact_fronts},
        {QStringLiteral("previous"), lesson.overlays.previous},
        {QStringLiteral("travel_times"), lesson.travel_times},
    };
    // The thickness is written only when one is set.
    if (lesson.overlays.layer_thickness)
        values.emplace_back(QStringLiteral("layers"), *lesson.overlays.layer_thickness);
    return settings_file::set_group(kGroup, values);
}

std::optional<KeptLesson> kept_lesson() {
    const std::unique_ptr<QSettings> settings = settings_file::open_for_reading();
    // Without both start settings there is no lesson to run.
    if (!settings || !settings->contains(key("gradient")) || !settings->contains(key("zoom"))) return std::nullopt;
    bool ok_gradient = false, ok_zoom = false;
    const int gradient = settings->value(key("gradient")).toInt(&ok_gradient);
    const int zoom = settings->value(key("zoom")).toInt(&ok_zoom);
    if (!ok_gradient || !ok_zoom || gradient < kGradientSettingMin || gradient > kGradientSettingMax || !is_zoom(zoom))
        return std::nullopt;
    KeptLesson kept;
    kept.start = Settings{static_cast<std::int16_t>(gradient), static_cast<std::int16_t>(zoom)};
    kept.steps = steps_of_text(settings->value(key("steps")).toString().toStdString());
    kept.overlays.exact_fronts = settings->value(key("exact_fronts"), false).toBool();
    // A missing key falls back to its default: previous on, exact fronts and travel times off.
    kept.overlays.previous = settings->value(key("previous"), true).toBool();
    kept.travel_times = settings->value(key("travel_times"), false).toBool();
    // A zero, negative, non-finite or unreadable thickness leaves layer_thickness unset.
    if (settings->contains(key("layers"))) {
        bool ok = false;
        const double thickness = settings->value(key("layers")).toDouble(&ok);
        // The slider takes the place nearest to it: a thickness edited by
        // hand cannot ask for more layers than the slider gives.
        if (ok && thickness > 0 && std::isfinite(thickness)) kept.overlays.layer_thickness = thickness;
    }
    return kept;
}

}  // namespace diathlasi
