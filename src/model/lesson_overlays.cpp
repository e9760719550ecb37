/*
 * Builds the overlay pictures shown beside a lesson's own picture, and the data its travel-time
 * curve is drawn from. overlay_frame turns the lesson's frame and a pixel size into one
 * OverlayFrame, which the layer, exact-front and layered-ray drawers all share. Each drawer works
 * on a fresh PlotSurface and copies its operations into a Picture framed like the lesson, so the
 * lesson's own operations stay untouched. draw_lesson_overlays stacks these into `under` and
 * `over` as LessonOverlays asks. The faint copy of an earlier picture, the slider's
 * position-to-thickness mapping and the travel-time inputs sit alongside.
 */
#include "model/lesson_overlays.h"

#include <algorithm>
#include <cmath>

#include "model/constants.h"
#include "model/overlays.h"
#include "model/physics.h"
#include "surface/core/format.h"
#include "surface/core/plot_surface.h"
#include "surface/core/view_mapping.h"

namespace diathlasi {

// The sum stays in int, so nothing wraps: black 0 becomes 0 + 255*7/10 = 178, and 200 becomes 200
// + 55*7/10 = 238.
Rgb faint_color(Rgb c) {
    // Seven tenths of the way to white: still told apart by colour, clearly
    // behind whatever is drawn over it.
    const auto lift = [](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) * 7 / 10); };
    return Rgb{lift(c.r), lift(c.g), lift(c.b)};
}

// The layer count runs geometrically from kCoarsestLayers at position 0 to one per pixel at
// kThicknessSteps. With 800 pixels, position 50 gives 4*sqrt(200), about 57 layers. Fewer than 4
// pixels pins the count at 4. The result is then clamped to the thinnest and thickest layer
// limits, so a 400-unit view at position 0 gives 100, stored as 50.
double thickness_at(int position, double view_units, double view_pixels) {
    const double f = static_cast<double>(std::clamp(position, 0, kThicknessSteps)) / kThicknessSteps;
    const double most = std::max(view_pixels, kCoarsestLayers);
    const double layers = kCoarsestLayers * std::pow(most / kCoarsestLayers, f);
    return std::clamp(std::fabs(view_units) / layers, kThinnestLayer, kThickestLayer);
}

// Inverse of thickness_at. With 400 units over 800 pixels, thickness 1 gives 400 layers and f =
// log(100)/log(200), about 0.87, which is position 87. A view of 4 pixels or fewer would divide by
// log(1) = 0, and NaN fails both tests, so both return 0.
int position_of_thickness(double thickness, double view_units, double view_pixels) {
    const double most = std::max(view_pixels, kCoarsestLayers);
    if (!(most > kCoarsestLayers) || !(thickness > 0)) return 0;
    const double layers = std::fabs(view_units) / thickness;
    const double f = std::log(layers / kCoarsestLayers) / std::log(most / kCoarsestLayers);
    return std::clamp(static_cast<int>(std::lround(f * kThicknessSteps)), 0, kThicknessSteps);
}

// Fewer decimals the larger the value: none from 10 up, one from 1, two from 0.1, three below.
std::string thickness_text(double t) {
    return format_number(t, t >= 10 ? "0" : t >= 1 ? "0.0" : t >= 0.1 ? "0.00" : "0.000");
}

Picture previous_picture(const Picture& lesson) {
    Picture out;
    out.set_frame_of(lesson);
    add_to_previous_picture(lesson, 0, out);
    return out;
}

// Starting at `first` lets a growing picture have only its new operations faded and appended.
void add_to_previous_picture(const Picture& lesson, std::size_t first, Picture& into) {
    for (std::size_t n = first; n < lesson.size(); ++n) {
        DrawOp op = lesson.ops()[n];
        const bool front_line = op.layer == Layer::Fronts && op.kind == OpKind::Line;
        const bool ray = (op.layer == Layer::Rays || op.layer == Layer::RayCompletion) && op.kind != OpKind::Text;
        if (!front_line && !ray) continue;
        // An operation without its own colour is drawn in the foreground colour, taken here as
        // black.
        op.color = faint_color(op.has_color ? op.color : Rgb{0, 0, 0});
        op.has_color = true;
        op.layer = Layer::Previous;
        // A backdrop: shown whole in every frame of a replay.
        op.step = kNoStep;
        into.add(op);
    }
}

namespace {

// The operations of a surface drawn on, into `into`.
void take(const PlotSurface& from, Picture& into) {
    for (const DrawOp& op : from.picture().ops()) into.add_from(from.picture(), op);
}

}  // namespace

// Width and height are floored at one pixel, so the mapping never gets a zero-sized view.
OverlayFrame overlay_frame(const SimulationState& state, const Picture& lesson, double width, double height) {
    const ViewMapping view = ViewMapping::of(lesson, std::max(width, 1.0), std::max(height, 1.0));
    // A little beyond what the view shows: the layers then cover the medium
    // wherever it is seen, and a layered ray is traced until it leaves the
    // view for good.
    const double margin = 0.02 * (std::fabs(view.width()) + std::fabs(view.height()));
    OverlayFrame f;
    f.left = view.left() - margin;
    f.right = view.right() + margin;
    // Taking the minimum with 0 keeps the bottom at or below the surface level even when the view
    // sits above it.
    f.bottom = std::min(view.bottom(), 0.0) - margin;
    // The larger horizontal distance from the source to either edge, so a ray is traced far enough
    // to leave on either side.
    f.reach = std::max(std::fabs(f.left - state.source_x), std::fabs(f.right - state.source_x));
    // At 4 pixels per unit this is 0.125 units.
    f.half_pixel = 0.5 / view.px_per_unit();
    return f;
}

Picture medium_layers_picture(const SimulationState& state, const Picture& lesson, const OverlayFrame& f,
                              double thickness) {
    Picture out;
    out.set_frame_of(lesson);
    PlotSurface plot;
    plot.set_layer(Layer::MediumLayers);
    draw_medium_layers(plot, state.gradient, thickness, f.left, f.right, f.bottom);
    take(plot, out);
    return out;
}

Picture exact_fronts_picture(const SimulationState& state, const Picture& lesson, const OverlayFrame& f,
                             const std::string& step_label) {
    Picture out;
    out.set_frame_of(lesson);
    PlotSurface plot;
    // 0.5 / half_pixel gives back the pixels per plot unit.
    draw_exact_fronts(plot, state.gradient, state.source_x, state.source_y, state.last_front, step_label,
                      0.5 / f.half_pixel, f.left, f.right, f.bottom);
    take(plot, out);
    return out;
}

void add_layered_rays(Picture& into, const SimulationState& state, const OverlayFrame& f, double thickness,
                      std::size_t first) {
    // A `first` past the end adds nothing. Otherwise only the angles from `first` on are traced,
    // so new rays can be appended without redrawing the old ones.
    if (first >= state.rays_degrees.size()) return;
    const std::vector<double> angles(state.rays_degrees.begin() + static_cast<std::ptrdiff_t>(first),
                                     state.rays_degrees.end());
    PlotSurface plot;
    draw_layered_rays(plot, state.gradient, state.source_x, state.source_y, angles, thickness, f.reach, -f.bottom,
                      f.half_pixel);
    take(plot, into);
}

OverlayPictures draw_lesson_overlays(const LessonOverlays& on, const SimulationState& state, const Picture& lesson,
                                     double width, double height, const Picture* previous,
                                     const std::string& step_label) {
    OverlayPictures out;
    out.under.set_frame_of(lesson);
    out.over.set_frame_of(lesson);
    const OverlayFrame f = overlay_frame(state, lesson, width, height);
    // Assigning replaces `under`, so it comes before the faint picture is appended; the layers
    // then lie beneath the previous lines.
    if (on.layer_thickness) out.under = medium_layers_picture(state, lesson, f, *on.layer_thickness);
    if (on.previous && previous)
        for (const DrawOp& op : previous->ops()) out.under.add_from(*previous, op);
    // Likewise `over` is replaced by the exact fronts first, and the layered rays are appended on
    // top of them.
    if (on.exact_fronts) out.over = exact_fronts_picture(state, lesson, f, step_label);
    if (on.layer_thickness) add_layered_rays(out.over, state, f, *on.layer_thickness, 0);
    return out;
}

std::optional<double> layered_exit_x(double k, double xs, double ys, double angle_degrees, double thickness) {
    // A zero, negative or NaN thickness gives no exit; any other value is raised to at least
    // kThinnestLayer.
    if (!(thickness > 0)) return std::nullopt;
    return physics::layered_exit_x(k, xs, ys, angle_degrees, std::max(thickness, kThinnestLayer));
}

TravelTimeData travel_time_data(const SimulationState& state, double x_from, double x_to, int samples) {
    TravelTimeData d;
    d.x_from = x_from;
    d.x_to = x_to;
    const double k = state.gradient;
    const double xs = state.source_x, ys = state.source_y;
    d.exact = exact_travel_times(k, xs, ys, x_from, x_to, samples);
    // Adapts the state's per-ray, per-step arrays to the (x, y) pairs march_surface_arrivals
    // reads.
    const auto front = [&state](int ray, int step) {
        return std::pair{state.front_x(ray, step), state.front_y(ray, step)};
    };
    d.march = march_surface_arrivals(front, kRays, kSteps);
    // `covered` is left empty here.
    d.ray_exits = ray_exit_times(state);
    return d;
}

std::pair<double, double> travel_time_range(const Picture& lesson, double view_width, double view_height) {
    const ViewMapping view = ViewMapping::of(lesson, view_width, view_height);
    // Ordered low to high, even when the view runs from right to left.
    return {std::min(view.left(), view.right()), std::max(view.left(), view.right())};
}

void draw_travel_times(PlotSurface& plot, const TravelTimeData& data, double width, double height,
                       const TravelTimeTexts& texts) {
    draw_travel_times(plot, data.exact, data.march, data.ray_exits, data.x_from, data.x_to, width, height, texts,
                      data.covered);
}

std::vector<TimePoint> ray_exit_times(const SimulationState& state) {
    std::vector<TimePoint> out;
    for (const double angle : state.rays_degrees) {
        const physics::RayFacts f = physics::ray_facts(state.gradient, state.source_x, state.source_y, angle);
        // Rays without an exit or a travel time are skipped, so entry n need not belong to ray n.
        if (f.exit_x && f.travel_time) out.push_back({*f.exit_x, *f.travel_time});
    }
    return out;
}

}  // namespace diathlasi
