#pragma once
// The wave model: the shared simulation state, the speed law and the
// procedures that march the fronts, join them, trace a ray and lay out the
// plot. Plain C++; it draws through PlotSurface and asks through Dialogs.
//
// The state keeps the names the teaching material uses for it. Values that
// must be single precision are floats on purpose: their rounding shows in
// the pictures, and every figure the tests check depends on it.

#include <array>
#include <cstdint>
#include <utility>

#include "model/model_texts.h"
#include "surface/core/interaction.h"
#include "surface/core/plot_surface.h"

namespace diathlasi {

// Colours of the picture.
inline constexpr Rgb kMediumColor{140, 195, 120};
inline constexpr Rgb kSourceColor{255, 0, 0};
inline constexpr Rgb kFrontColor{0, 255, 0};
inline constexpr Rgb kPlusHalfColor{55, 255, 0};
inline constexpr Rgb kMinusHalfColor{0, 100, 255};
inline constexpr Rgb kStraightRayColor{255, 0, 0};
inline constexpr Rgb kCornerBoxColor{255, 255, 255};

inline constexpr int kRays = 73;      // rays 0..72, ray i points -5*i degrees
inline constexpr int kSteps = 51;     // steps 0..50, step 0 is the source
inline constexpr int kRaySteps = 3501;  // ray_depth and the exit tracks, 0..3500
inline constexpr int kLastRayStep = 3000;

// A front table, indexed (ray i, step t). Only rays 0..72 and steps 0..50
// exist; 0 marks a point the last march did not compute.
class FrontTable {
public:
    double& operator()(int i, int t) { return v_[index(i, t)]; }
    double operator()(int i, int t) const { return v_[index(i, t)]; }
    void fill(double x) { v_.fill(x); }
    // The rays of step t side by side.
    double* step(int t) { return &v_[index(0, t)]; }
    const double* step(int t) const { return &v_[index(0, t)]; }

private:
    static std::size_t index(int i, int t);
    std::array<double, kRays * kSteps> v_{};
};

// The four edges of the visible plot, in single precision as the scale has them.
struct ViewBounds {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class WaveModel {
public:
    // --- simulation state -------------------------------------------------
    double surface_level = 0;
    double source_x = 0;
    double source_y = 0;
    float gradient = 0;      // speed gradient k, the gradient setting / 100
    float step_x = 0;        // abscissa step of the ray tracer
    double pi_value = 0;
    FrontTable front_x, front_y;
    int last_front = 0;
    double deepest_y = 0;
    double ray_start_x = 0;
    std::array<double, kRaySteps> ray_depth{};
    double launch_angle = 0;

    // --- what the model draws on and asks --------------------------------
    // The model does not own these; the window (or a headless run) attaches
    // them for as long as they live.
    void attach(PlotSurface* surface, const Controls* controls, Dialogs* dialogs) {
        surface_ = surface;
        controls_ = controls;
        dialogs_ = dialogs;
    }
    PlotSurface& surface() const { return *surface_; }
    const Controls& controls() const { return *controls_; }
    Dialogs& dialogs() const { return *dialogs_; }

    // The words of the labels, the notice and the prompt: Greek unless replaced.
    void set_texts(ModelTexts texts) { texts_ = std::move(texts); }
    const ModelTexts& texts() const { return texts_; }

    // --- state and speed law ----------------------------------------------
    void init_state();
    double wave_speed(double y) const;
    // gradient from the gradient scroll bar's value, in single precision.
    void set_gradient_from_setting(std::int16_t setting);

    // --- the plot ------------------------------------------------------------
    ViewBounds scale_plot();
    void paint_medium();

    // --- wavefronts ----------------------------------------------------------
    void march_fronts(const ViewBounds& bounds);
    void join_fronts(bool after_march);
    void redraw_plot();

    // --- rays ----------------------------------------------------------------
    static double arc_parameter(double x, double ratio, double k, double x_s, double s);
    double arc_depth_plus(double x, double theta, double y_prev) const;
    double arc_depth_minus(double x, double theta, double y_prev) const;
    void trace_ray(double x0, double y0, double angle);

    // --- launch angle ----------------------------------------------------------
    // Writes the angle in the plot's corner and draws the dotted launch direction.
    void show_launch_direction(double degrees, double a);
    // Asks for an angle, erases the corner label, traces the ray and labels it.
    void ask_launch_angle();

    // Steps of a simulation run that need no window: scale and paint the
    // plot, reset the state, march, join, trace the default ray and label it.
    void run_simulation();

private:
    // The height on one half of the ray's circle (half +1 or -1), once the
    // guards of arc_depth_plus / arc_depth_minus have let it through.
    double arc_height(double x, double theta, double y_prev, int half) const;

    PlotSurface* surface_ = nullptr;
    const Controls* controls_ = nullptr;
    Dialogs* dialogs_ = nullptr;
    ModelTexts texts_;
};

}  // namespace diathlasi
