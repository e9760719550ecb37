#pragma once
// The lesson as the page runs it: the same model, dialogs answered from the
// page's field, and the picture composed for the canvas with the overlays
// the page has switched on. Plain C++: the WebAssembly build wraps it for
// the page, and the native test tool runs the very same code, so that the
// page's picture can be compared with the desktop's.

#include <cstdint>
#include <string>
#include <vector>

#include "model/legend.h"
#include "model/model_texts.h"
#include "model/settings.h"
#include "model/travel_times.h"
#include "model/wave_model.h"
#include "surface/core/axes.h"
#include "surface/core/plot_surface.h"
#include "surface/core/scripted_dialogs.h"

namespace diathlasi::web {

// What the page draws besides the lesson, each off unless switched on.
struct Extras {
    bool axes = false;
    bool exact_fronts = false;
    bool medium_layers = false;
    bool layered_rays = false;
    // The bits of the page's switches: 1 axes, 2 exact fronts, 4 medium
    // layers, 8 layered rays.
    static Extras from_bits(int bits);
    int bits() const;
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

    const Settings& settings() const { return settings_; }
    const WaveModel& model() const { return model_; }
    // The launch angles, in degrees, of the rays the picture shows.
    const std::vector<double>& rays() const { return rays_; }
    // The lesson's own picture, as the desktop's export writes it.
    const Picture& picture() const { return surface_.picture(); }

    // The picture for a canvas of width x height pixels: the lesson's, with
    // the extras drawn under (scales, layers of the medium) and over it
    // (exact fronts, rays through the layers).
    Picture view_picture(const Extras& extras, double width, double height) const;
    // The key to the marks, on a panel of its own, and its size in pixels.
    Picture legend_picture() const;
    LegendSize legend_size() const;
    // The travel-time curve of the present gradient for a canvas of
    // width x height pixels, over the distances the plot shows.
    Picture travel_time_picture(double width, double height) const;
    // One line of facts for each ray shown, as JSON: angle, exit_x,
    // exit_distance, deepest_y, travel_time (null where there is none), p.
    std::string ray_facts_json() const;

private:
    PageTexts texts_;
    Settings settings_;
    PlotSurface surface_;
    ScriptedDialogs dialogs_{ScriptedDialogs::WhenNoReply::Cancel};
    WaveModel model_;
    std::vector<double> rays_;
};

}  // namespace diathlasi::web
