#pragma once
// The lesson as the page runs it: the same model, dialogs answered from the
// page's field, and the picture composed for the canvas with the overlays
// the page has switched on, drawn as the desktop draws them. Plain C++: the
// WebAssembly build wraps it for the page.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/legend.h"
#include "model/lesson_overlays.h"
#include "model/model_texts.h"
#include "model/settings.h"
#include "model/travel_times.h"
#include "model/wave_model.h"
#include "surface/core/axes.h"
#include "surface/core/plot_surface.h"
#include "surface/core/scripted_dialogs.h"

namespace diathlasi::web {

// What the page draws besides the lesson: the scales, and the overlays the
// desktop has (the faint picture of the gradient before on unless switched
// off, the others off unless switched on).
struct PageOverlays {
    bool axes = false;
    LessonOverlays lesson;
};

// The words of everything drawn, in one language.
struct PageTexts {
    ModelTexts model;
    LegendTexts legend;
    AxesTexts axes;
    TravelTimeTexts travel_times;
    static PageTexts greek();
    static PageTexts english();
};

// A step of a lesson after its start, as the address lists them: a reply to
// the new-angle prompt, or the zoom bar moved.
struct Step {
    std::optional<std::string> reply;
    std::int16_t zoom = 0;
};

class Lesson {
public:
    Lesson();
    Lesson(const Lesson&) = delete;
    Lesson& operator=(const Lesson&) = delete;

    void set_texts(const PageTexts& texts);

    // What the window does at Continue and at every change of the gradient:
    // a fresh picture and a whole run.
    void start(Settings settings);
    // What a change of the zoom does: the stored fronts redrawn at the new zoom.
    void rezoom(std::int16_t zoom);
    // A reply to the new-angle prompt. Accepted: the ray is traced and the
    // answer is empty. Blank: nothing happens, as with Cancel. Anything
    // else: the message the desktop shows, and nothing changes.
    std::string new_angle(const std::string& reply);

    // The picture drawn so far becomes the faint one to compare with, until
    // the next call: the page calls it before it starts the lesson again at
    // another gradient.
    void keep_as_previous();
    // The faint picture of a lesson run on its own first, from `settings`
    // through `steps`, as the desktop draws one for --previous-gradient.
    void keep_as_previous(Settings settings, const std::vector<Step>& steps);
    // The gradient setting of the faint picture, or nothing while there is none.
    std::optional<std::int16_t> previous_gradient() const;

    const Settings& settings() const { return settings_; }
    const WaveModel& model() const { return model_; }
    // The lesson's own picture, as the desktop's export writes it.
    const Picture& picture() const { return surface_.picture(); }

    // The picture for a canvas of width x height pixels: the lesson's with
    // the overlays, composed as the desktop's saved picture is (the scales
    // over the shaded layers and under the lesson's marks).
    Picture view_picture(const PageOverlays& on, double width, double height) const;
    // The key to the marks, on a panel of its own, and its size in pixels,
    // with a row for each overlay among `overlays` (legend_overlay_rows).
    Picture legend_picture(LayerSet overlays) const;
    LegendSize legend_size(LayerSet overlays) const;
    // The travel-time curve of the present gradient for a canvas of
    // width x height pixels, over the distances the plot shows.
    Picture travel_time_picture(double width, double height) const;
    // The facts of each ray shown, as the desktop's JSON export lists them,
    // with where it comes out through layers of `layer_thickness`, if given.
    std::string ray_facts_json(std::optional<double> layer_thickness) const;
    // `view` as the desktop's JSON export writes it, the facts at its end.
    std::string json_with_facts(const Picture& view, std::optional<double> layer_thickness) const;

private:
    PageTexts texts_;
    Settings settings_;
    PlotSurface surface_;
    ScriptedDialogs dialogs_{ScriptedDialogs::WhenNoReply::Cancel};
    WaveModel model_;
    Picture previous_;
    std::optional<std::int16_t> previous_gradient_;
};

}  // namespace diathlasi::web
