#pragma once
// The travel-time curve: the first-arrival time T at each distance x along
// the surface, exact for the present gradient, beside the times at which the
// march's fronts reach the surface and the exits of the launched rays.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "surface/core/plot_surface.h"

namespace diathlasi {

struct TimePoint {
    double x = 0, t = 0;
};

// The exact first arrivals at `samples` evenly spaced x from x_from to x_to;
// points in a shadow (no ray comes up there) are left out.
std::vector<TimePoint> exact_travel_times(double k, double xs, double ys, double x_from, double x_to, int samples);

// Where the front of each step meets the surface, read off the stored front
// points: between two neighbouring rays whose heights lie on either side of
// the surface, by straight interpolation. `front(i, t)` gives the stored
// point of ray i at step t; (0, 0) marks one not computed.
using FrontPoint = std::function<std::pair<double, double>(int ray, int step)>;
std::vector<TimePoint> march_surface_arrivals(const FrontPoint& front, int rays, int steps);

// As a table for a spreadsheet: a header line "x,T", then one line per
// point, '.' as the decimal mark, each number in the shortest form that
// reads back to the same double.
std::string travel_times_csv(const std::vector<TimePoint>& points);
// Reads what travel_times_csv writes; nothing for any other text.
std::optional<std::vector<TimePoint>> parse_travel_times_csv(const std::string& text);

struct TravelTimeTexts {
    std::string title = "δρομοχρονική καμπύλη";
    std::string x_axis = "x";
    std::string t_axis = "T";
    // How large the texts and marks are, and the room kept for them,
    // against the normal look: larger on a projector.
    double size = 1;
};

// How the curve's axes are laid out on a rectangle of width x height pixels:
// the distance axis from x_from to x_to, the time axis from 0 up to the
// round tick at or above the latest time in that range (of the curve, the
// march's points, the rays' exits, and of `covered`: what else will be drawn
// over the curve, such as a survey's picks, late ones included), both with round
// steps (1, 2 or 5 times a power of ten) whose numbers fit between their
// ticks, and the margins, in pixels, that hold those numbers.
struct TravelTimeAxes {
    double x_from = 0, x_to = 0, x_step = 1;
    double t_top = 1, t_step = 1;
    double left_px = 0, right_px = 0, top_px = 0, bottom_px = 0;
    // The ticks: every multiple of the step from x_from to x_to, and from 0 to t_top.
    std::vector<double> x_ticks() const;
    std::vector<double> t_ticks() const;
};
TravelTimeAxes travel_time_axes(const std::vector<TimePoint>& exact, const std::vector<TimePoint>& march,
                                const std::vector<TimePoint>& ray_exits, double x_from, double x_to, double width,
                                double height, double size = 1, const std::vector<TimePoint>& covered = {});

// The curve as a picture of its own, in the layer TravelTimes: its scale
// runs x_from..x_to across and 0..the axis's top up, within margins, on a
// rectangle of width x height pixels (texts keep their size in pixels).
// The time axis reaches the times in `covered` too (travel_time_axes).
void draw_travel_times(PlotSurface& plot, const std::vector<TimePoint>& exact, const std::vector<TimePoint>& march,
                       const std::vector<TimePoint>& ray_exits, double x_from, double x_to, double width, double height,
                       const TravelTimeTexts& texts, const std::vector<TimePoint>& covered = {});

}  // namespace diathlasi
