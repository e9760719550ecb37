#pragma once
// The state a simulation leaves behind: the source, the front tables, the
// deepest front point and the last ray. The names are those the teaching
// material gives them. Values that must be single precision are floats on
// purpose: their rounding shows in the pictures, and every figure the tests
// check depends on it.
//
// A plain value. The wave model owns the one that matters and shows it
// read-only; a copy can be built or edited freely, and a model started from
// it (see WaveModel's constructor).

#include <array>
#include <cstddef>
#include <vector>

#include "model/constants.h"

namespace diathlasi {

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

struct SimulationState {
    double surface_level = 0;
    double source_x = 0;
    double source_y = 0;
    // The speed gradient k of the last computation, taken from its settings
    // (Settings::gradient_value); nobody else writes it.
    float gradient = 0;
    float step_x = 0;  // abscissa step of the ray tracer
    double pi_value = 0;
    FrontTable front_x, front_y;
    int last_front = 0;    // the last step joined into a front line
    double deepest_y = 0;  // the lowest front point: nothing of a ray is drawn below it
    double ray_start_x = 0;
    std::array<double, kRaySteps> ray_depth{};  // the plus half's height at each step of the last ray
    double launch_angle = 0;                    // radians
    // The lesson since the last simulation start, for redrawing it at another
    // zoom without recomputing: the march's limits (eight times the view it
    // ran with), the font size its step labels took, and the launch angle of
    // every ray in degrees as given, the default ray first.
    float march_left = 0, march_right = 0, march_top = 0, march_bottom = 0;
    float step_label_font = 0;
    std::vector<double> rays_degrees;

    // The speed law: 14.5 - k * y in the medium and exactly 0 above the
    // surface, which callers test with == 0 for "outside the medium". The
    // surface itself belongs to the medium. With a negative k the law gives
    // 0 and less deep down; it is returned as it is.
    double wave_speed(double y) const;
    // Whether y lies where the speed law, at a negative gradient, gives zero
    // or less: there no wave travels, and the lesson draws none of its marks.
    bool no_speed_at(double y) const;
};

}  // namespace diathlasi
