#pragma once
// The overlays a lesson can show beside its picture, drawn for one view: the
// medium as thin layers with the rays traced through them, the exact fronts,
// and the faint picture of the gradient before. They are pictures of their
// own, composed with the lesson's (compose_picture): the lesson's operations
// are never touched. Beside them, what the travel-time curve is drawn from.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/overlays.h"
#include "model/simulation_state.h"
#include "model/travel_times.h"
#include "surface/core/picture.h"

namespace diathlasi {

// Which overlays are on. Off until asked for, but the faint comparison.
struct LessonOverlays {
    // The thin layers and the rays through them, at this thickness in plot
    // units; nothing: off.
    std::optional<double> layer_thickness;
    bool exact_fronts = false;
    // The fronts and rays of the gradient before, faint under the new ones.
    bool previous = true;
    friend bool operator==(const LessonOverlays&, const LessonOverlays&) = default;
};

// The thickness slider: positions 0..kThicknessSteps from a handful of
// layers across the view (kCoarsestLayers) to layers a pixel thick, evenly in
// the logarithm. `view_units` is the height the plot shows in plot units,
// `view_pixels` the same in pixels: the slider keeps its meaning at every
// zoom.
inline constexpr int kThicknessSteps = 100;
// Where the slider stands when the layers are first shown.
inline constexpr int kThicknessStartPosition = 20;
inline constexpr double kCoarsestLayers = 4;
double thickness_at(int position, double view_units, double view_pixels);
int position_of_thickness(double thickness, double view_units, double view_pixels);
// A thickness as the controls write it: two significant digits are enough to
// tell one from the next.
std::string thickness_text(double thickness);

// The overlays of one view: `under` goes over the medium and under the
// lesson's marks, `over` on top of everything.
struct OverlayPictures {
    Picture under, over;
    bool empty() const { return under.empty() && over.empty(); }
};

// The faint copy of a lesson's picture: its front lines and its rays (with
// their exit lines), in the layer Previous, each colour taken most of the way
// to white, so that the next picture can be drawn over it. The front points
// and the texts are left out: they would only clutter the new picture.
Picture previous_picture(const Picture& lesson);

// The same for the lesson's operations from `first` on, added to `into`: a
// picture that grows is followed without copying it again.
void add_to_previous_picture(const Picture& lesson, std::size_t first, Picture& into);

// A colour taken most of the way to white. What the lesson draws in the
// plot's foreground colour is taken as black, a light grey once faint.
Rgb faint_color(Rgb color);

// Draws the overlays that `on` asks for, for the lesson whose state and
// picture are given, shown on a rectangle of width x height pixels (any
// pixel unit): the layers reach across what that rectangle shows, and a
// polyline keeps no points closer than half a pixel. `previous` is the faint
// picture (previous_picture), or null when there is none. `step_label`
// labels the exact fronts as the march's are labelled.
OverlayPictures draw_lesson_overlays(const LessonOverlays& on, const SimulationState& state, const Picture& lesson,
                                     double width, double height, const Picture* previous,
                                     const std::string& step_label);

// The parts draw_lesson_overlays puts together, for whoever keeps them
// apart to draw again only what changed. The frame: how far the layers
// reach beyond the view, the box the layered rays are traced in, and half a
// pixel in plot units.
struct OverlayFrame {
    double left = 0, right = 0, bottom = 0, reach = 0, half_pixel = 0;
    friend bool operator==(const OverlayFrame&, const OverlayFrame&) = default;
};
OverlayFrame overlay_frame(const SimulationState& state, const Picture& lesson, double width, double height);
Picture medium_layers_picture(const SimulationState& state, const Picture& lesson, const OverlayFrame& frame,
                              double thickness);
Picture exact_fronts_picture(const SimulationState& state, const Picture& lesson, const OverlayFrame& frame,
                             const std::string& step_label);
// Adds the layered polylines of the lesson's rays from the `first` on.
void add_layered_rays(Picture& into, const SimulationState& state, const OverlayFrame& frame, double thickness,
                      std::size_t first);

// Where the ray of `angle_degrees` comes back to the surface when traced
// through layers of `thickness` (trace_layered_ray), or nothing when it
// does not come back. Beside physics::ray_facts' exit of the smooth arc: as
// the layers thin, the two meet.
std::optional<double> layered_exit_x(double k, double xs, double ys, double angle_degrees, double thickness);

// What the travel-time curve of a lesson shows, for x from x_from to x_to.
struct TravelTimeData {
    std::vector<TimePoint> exact, march, ray_exits;
    // What is drawn over the curve besides (a survey's picks and fitted
    // curve): the time axis reaches it too.
    std::vector<TimePoint> covered;
    double x_from = 0, x_to = 0;
};
TravelTimeData travel_time_data(const SimulationState& state, double x_from, double x_to, int samples = 400);
// The distances a picture of the lesson shows across a view of width x
// height pixels: the curve covers the whole plot, not only its scale.
std::pair<double, double> travel_time_range(const Picture& lesson, double view_width, double view_height);
// Draws the curve of `data` on a rectangle of width x height pixels.
void draw_travel_times(PlotSurface& plot, const TravelTimeData& data, double width, double height,
                       const TravelTimeTexts& texts);
// Where and when each of the lesson's rays comes back to the surface.
std::vector<TimePoint> ray_exit_times(const SimulationState& state);

}  // namespace diathlasi
