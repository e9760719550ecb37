#pragma once
// The wave model: the speed law and the procedures that march the fronts,
// join them, trace a ray and lay out the plot. Plain C++; it draws through
// PlotSurface and asks through Dialogs.
//
// The model is a function of its settings: every procedure that depends on
// the gradient or the zoom takes them as an argument. It owns the
// simulation state and shows it read-only through state().

#include <utility>
#include <vector>

#include "model/constants.h"
#include "model/model_texts.h"
#include "model/settings.h"
#include "model/simulation_state.h"
#include "surface/core/interaction.h"
#include "surface/core/plot_surface.h"

namespace diathlasi {

// The four edges of the visible plot, in single precision as the scale has them.
struct ViewBounds {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class WaveModel {
public:
    WaveModel() = default;
    // Starts from the given state rather than an empty one. Meant for tests
    // that need a state no run leaves behind (a hand-made front table, a
    // given deepest_y) and for carrying a lesson's state over.
    explicit WaveModel(const SimulationState& state) : state_(state) {}

    // The simulation state, read-only: only the procedures below change it.
    const SimulationState& state() const { return state_; }

    // --- what the model draws on and asks --------------------------------
    // The model does not own these; the window (or a run without windows)
    // attaches them for as long as they live.
    void attach(PlotSurface* surface, Dialogs* dialogs) {
        surface_ = surface;
        dialogs_ = dialogs;
    }
    PlotSurface& surface() const { return *surface_; }
    Dialogs& dialogs() const { return *dialogs_; }

    // The words of the labels, the notice and the prompt: Greek unless replaced.
    void set_texts(ModelTexts texts) { texts_ = std::move(texts); }
    const ModelTexts& texts() const { return texts_; }

    // --- state and speed law ----------------------------------------------
    // Resets the source, the front tables and last_front for a new run and
    // takes the gradient from the settings. The last ray and deepest_y stay.
    void init_state(const Settings& settings);
    double wave_speed(double y) const { return state_.wave_speed(y); }

    // --- the plot ------------------------------------------------------------
    ViewBounds scale_plot(const Settings& settings);
    void paint_medium(const Settings& settings);
    // At a negative gradient, shades the region below the depth where the
    // speed law reaches zero, over the medium, in the layer NoSpeed, and
    // says there that the model does not hold. Nothing otherwise.
    void paint_no_speed(const Settings& settings);

    // --- wavefronts ----------------------------------------------------------
    void march_fronts(const Settings& settings, const ViewBounds& bounds);
    void join_fronts(bool after_march);
    // Repaints the plot at the settings' zoom from the stored fronts, without
    // recomputing them: everything the lesson showed since its start (the
    // source, the points the march drew, the front lines with their labels,
    // every ray with its launch direction, the corner label of the last).
    void redraw_plot(const Settings& settings);

    // --- rays ----------------------------------------------------------------
    static double arc_parameter(double x, double ratio, double k, double x_s, double s);
    // The heights of the two halves of the stored launch's circle. They read
    // k from the state (trace_ray has taken it from the same settings) and
    // tell a uniform medium by the gradient setting being exactly 0.
    double arc_depth_plus(const Settings& settings, double x, double theta, double y_prev) const;
    double arc_depth_minus(const Settings& settings, double x, double theta, double y_prev) const;
    void trace_ray(const Settings& settings, double x0, double y0, double angle);
    // Draws, in the layer RayCompletion, the rest of the path of the ray
    // trace_ray last traced from the source: wherever its arc (or straight
    // line) lies near the view and the tracer did not draw it, in the
    // tracer's colours, within a quarter pixel of the exact curve on a plot
    // up to kMostPlotPixels across.
    void complete_ray(const Settings& settings, double angle);

    // --- launch angle ----------------------------------------------------------
    // Writes the angle in the plot's corner and draws the dotted launch direction.
    void show_launch_direction(double degrees, double a);
    // Asks for an angle, erases the corner label, traces the ray and labels it.
    void ask_launch_angle(const Settings& settings);
    // What a sound reply leads to: the corner label erased, the ray traced
    // and labelled, and kept in the lesson. Any angle: it is taken modulo
    // 360 into (-180, 180], and a ray that starts leftward is drawn as the
    // mirror image, about the vertical through the source, of the ray at 180
    // degrees minus its angle. The corner label shows `degrees` as given.
    void launch_ray(const Settings& settings, double degrees);

    // A whole simulation run: scale and paint the plot, reset the state,
    // march, join, trace the default ray and label it.
    void run_simulation(const Settings& settings);

private:
    // Traces the ray of a launch angle in degrees and draws its launch
    // direction: the tracer walks rightward, so a leftward ray is its
    // partner's mirror image.
    // With `corner_label`, the angle is written in the corner too.
    void trace_any_ray(const Settings& settings, double degrees, bool corner_label = true);
    void write_corner_label(double degrees);
    void draw_launch_direction(double a);
    // The points the march drew: within its limits, up to the first one of a
    // step that was not.
    void draw_marched_points();
    // Takes k from the settings into the state, for the speed law.
    void use_gradient_of(const Settings& settings) { state_.gradient = settings.gradient_value(); }
    // The height on one half of the ray's circle (half +1 or -1), once the
    // guards of arc_depth_plus / arc_depth_minus have let it through.
    double arc_height(double x, double theta, double y_prev, int half) const;

    SimulationState state_;
    // What the last trace drew of its ray's own path: spans of x, and the
    // height a vertical one reached. Scratch for complete_ray.
    std::vector<std::pair<double, double>> drawn_spans_;
    double drawn_down_to_ = 0;
    PlotSurface* surface_ = nullptr;
    Dialogs* dialogs_ = nullptr;
    ModelTexts texts_;
};

}  // namespace diathlasi
