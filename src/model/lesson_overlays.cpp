#include "model/lesson_overlays.h"

#include <algorithm>
#include <cmath>

#include "model/constants.h"
#include "model/overlays.h"
#include "model/physics.h"
#include "surface/core/plot_surface.h"
#include "surface/core/view_mapping.h"

namespace diathlasi {

Rgb faint_color(Rgb c) {
    // Seven tenths of the way to white: still told apart by colour, clearly
    // behind whatever is drawn over it.
    const auto lift = [](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) * 7 / 10); };
    return Rgb{lift(c.r), lift(c.g), lift(c.b)};
}

Picture previous_picture(const Picture& lesson) {
    Picture out;
    out.set_frame_of(lesson);
    for (DrawOp op : lesson.ops()) {
        const bool front_line = op.layer == Layer::Fronts && op.kind == OpKind::Line;
        const bool ray = op.layer == Layer::Rays && op.kind != OpKind::Text;
        if (!front_line && !ray) continue;
        op.color = faint_color(op.has_color ? op.color : Rgb{0, 0, 0});
        op.has_color = true;
        op.layer = Layer::Previous;
        // A backdrop: shown whole in every frame of a replay.
        op.step = kNoStep;
        out.add(op);
    }
    return out;
}

OverlayPictures draw_lesson_overlays(const LessonOverlays& on, const SimulationState& state, const Picture& lesson,
                                     double width, double height, const Picture* previous,
                                     const std::string& step_label) {
    OverlayPictures out;
    out.under.set_frame_of(lesson);
    out.over.set_frame_of(lesson);
    const ViewMapping view = ViewMapping::of(lesson, std::max(width, 1.0), std::max(height, 1.0));
    const double k = state.gradient;
    const double xs = state.source_x, ys = state.source_y;

    PlotSurface under, over;
    if (on.layer_thickness) {
        under.set_layer(Layer::MediumLayers);
        draw_medium_layers(under, k, *on.layer_thickness, view.left(), view.right(), std::min(view.bottom(), -1.0));
    }
    for (const DrawOp& op : under.picture().ops()) out.under.add_from(under.picture(), op);
    if (on.previous && previous)
        for (const DrawOp& op : previous->ops()) out.under.add_from(*previous, op);

    if (on.exact_fronts) draw_exact_fronts(over, k, xs, ys, state.last_front, step_label);
    if (on.layer_thickness) {
        // The box the layered rays are traced in: well beyond what the view
        // shows, so that a ray leaves it only where nobody looks.
        const double span = std::fabs(view.width()) + std::fabs(view.height());
        const double half_pixel = 0.5 / view.px_per_unit();
        draw_layered_rays(over, k, xs, ys, state.rays_degrees, *on.layer_thickness, 2 * span,
                          std::fabs(ys) + 2 * span, half_pixel);
    }
    for (const DrawOp& op : over.picture().ops()) out.over.add_from(over.picture(), op);
    return out;
}

std::optional<double> layered_exit_x(double k, double xs, double ys, double angle_degrees, double thickness) {
    if (!(thickness > 0)) return std::nullopt;
    thickness = std::max(thickness, kThinnestLayer);
    // The smooth ray bounds the box: a layered ray goes about as deep and as
    // far. One that goes down for good is stopped a little below the source.
    const physics::RayFacts facts = physics::ray_facts(k, xs, ys, angle_degrees);
    const double depth = facts.deepest_y ? -*facts.deepest_y + 10 + 4 * thickness : -ys + 10;
    const double reach = facts.exit_distance ? 2 * std::fabs(*facts.exit_distance) + 100 : 1e4;
    const physics::LayeredRay ray = physics::trace_layered_ray(k, xs, ys, angle_degrees, thickness, reach, depth);
    if (!ray.reached_surface) return std::nullopt;
    return ray.x.back();
}

TravelTimeData travel_time_data(const SimulationState& state, double x_from, double x_to, int samples) {
    TravelTimeData d;
    d.x_from = x_from;
    d.x_to = x_to;
    const double k = state.gradient;
    const double xs = state.source_x, ys = state.source_y;
    d.exact = exact_travel_times(k, xs, ys, x_from, x_to, samples);
    const auto front = [&state](int ray, int step) { return std::pair{state.front_x(ray, step), state.front_y(ray, step)}; };
    d.march = march_surface_arrivals(front, kRays, kSteps);
    for (const double angle : state.rays_degrees) {
        const physics::RayFacts f = physics::ray_facts(k, xs, ys, angle);
        if (f.exit_x && f.travel_time) d.ray_exits.push_back({*f.exit_x, *f.travel_time});
    }
    return d;
}

}  // namespace diathlasi
