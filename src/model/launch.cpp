/*
 * Sets up and traces a ray launched at a typed angle, then colours and labels it. ask_launch_angle
 * keeps asking until a reply parses or is left blank, and launch_ray clears the corner label box,
 * sets pi_value, traces and records the angle. trace_any_ray turns degrees into radians with
 * pi_value, so pi_value must be set before it runs. It traces rays that point left as their
 * rightward mirror partner while the surface mirrors about the source. complete_ray then draws the
 * rest of the ray's path inside a box around the view, in the colour and width that the legend
 * looks for.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "model/angle_reply.h"
#include "model/physics.h"
#include "model/ray_path.h"
#include "model/wave_model.h"
#include "surface/core/format.h"

namespace diathlasi {

void WaveModel::show_launch_direction(double degrees, double a) {
    write_corner_label(degrees);
    draw_launch_direction(a);
}

void WaveModel::write_corner_label(double degrees) {
    PlotSurface& plot = surface();
    plot.set_layer(Layer::Labels);
    plot.set_current_x(plot.scale_left());
    plot.set_current_y(plot.scale_top());
    plot.set_font_size(14);
    plot.write_text(texts_.angle_label + format_number(degrees, "0"));
}

void WaveModel::draw_launch_direction(double a) {
    PlotSurface& plot = surface();
    const SimulationState& st = state_;
    plot.set_layer(Layer::Labels);
    plot.set_line_width(1);
    plot.set_line_style(LineStyle::Dotted);
    plot.draw_line(st.source_x, st.source_y, st.source_x + 30 * std::cos(a), st.source_y + 30 * std::sin(a));
    // Restores solid style and width 1 so that later drawing on this surface is not dotted.
    plot.set_line_style(LineStyle::Solid);
    plot.set_line_width(1);
}

void WaveModel::ask_launch_angle(const Settings& settings) {
    std::string default_text = std::to_string(kDefaultLaunchDegrees);
    double degrees = 0;
    // Asks again after every unreadable reply, and stops only on a parsed angle or a blank reply.
    for (;;) {
        const std::string reply = dialogs().ask_text(texts_.angle_prompt, default_text, texts_.angle_meaning);
        // Cancel, or nothing typed: the student changed their mind.
        if (is_blank_reply(reply)) return;
        if (const auto parsed = parse_angle_degrees(reply)) {
            degrees = *parsed;
            break;
        }
        dialogs().show_notice(angle_reply_error(reply, texts_));
        // The rejected reply becomes the next default, so the student edits it instead of typing
        // it again.
        default_text = reply;
    }
    launch_ray(settings, degrees);
}

void WaveModel::launch_ray(const Settings& settings, double degrees) {
    PlotSurface& plot = surface();
    // The corner box erases the previous label: the left fifth of the width
    // and the top twentieth of the height.
    const float left = plot.scale_left();
    const float top = plot.scale_top();
    plot.set_layer(Layer::Labels);
    plot.fill_box(left, top, left + plot.scale_width() / 5, top - std::fabs(plot.scale_height()) / 20, kCornerBoxColor);
    // trace_any_ray reads pi_value for its degree-to-radian conversion and does not set it, so it
    // has to be set here first.
    state_.pi_value = kPi;
    trace_any_ray(settings, degrees);
    // Records the degrees as typed, not wrapped, after the trace is done.
    state_.rays_degrees.push_back(degrees);
}

void WaveModel::trace_any_ray(const Settings& settings, double degrees, bool corner_label) {
    SimulationState& st = state_;
    const double wrapped = physics::wrap_degrees(degrees);
    const double a = (wrapped * st.pi_value) / 180;
    // A wrapped angle in [-90, 90] heads rightward and is traced as it is. Any other angle is
    // traced as its mirror partner.
    if (std::fabs(wrapped) <= 90) {
        trace_ray(settings, st.source_x, st.source_y, a);
        complete_ray(settings, a);
    } else {
        // For example, wrapped 120 gives 180 - 120 = 60. That ray is traced rightward while the
        // surface mirrors everything about the vertical line x = source_x, so it appears heading
        // leftward.
        const double partner = physics::wrap_degrees(180 - wrapped);
        surface().set_mirror_axis(st.source_x);
        trace_ray(settings, st.source_x, st.source_y, (partner * st.pi_value) / 180);
        complete_ray(settings, (partner * st.pi_value) / 180);
        surface().set_mirror_axis(std::nullopt);
    }
    // The mirror is already cleared here, so the label and the launch direction draw unmirrored,
    // and the direction uses a, the true angle.
    if (corner_label) write_corner_label(degrees);
    draw_launch_direction(a);
}

void WaveModel::complete_ray(const Settings& settings, double angle) {
    PlotSurface& plot = surface();
    const SimulationState& st = state_;
    // Whether the medium is uniform comes from the settings' gradient, while the path is computed
    // from the state's gradient.
    const bool uniform = settings.gradient == 0;
    const physics::RayPath path = physics::ray_path(static_cast<double>(st.gradient), uniform, st.source_x, st.source_y,
                                                    angle);
    // The view and as much again on every side: a window wider or taller
    // than the scale shows more of the plane than the scale itself.
    const double w = std::fabs(plot.scale_width()), h = std::fabs(plot.scale_height());
    const double left = plot.scale_left(), top = plot.scale_top();
    // min and max give the right bottom and top whichever way the scale's y grows.
    const double bottom = std::min<double>(top, plot.scale().bottom());
    // For example, with the scale's left at 0 and width 100, the box spans x from -100 to 200.
    physics::Box box{left - w, left + 2 * w, bottom - h, std::max<double>(top, plot.scale().bottom()) + h};
    if (plot.mirror_axis()) {
        // The tracer walks rightward; the surface mirrors what it draws.
        const double axis = *plot.mirror_axis();
        // Reflecting both edges also swaps them. With axis 20, the box -100..200 becomes 40-200 =
        // -160 to 40+100 = 140, so left stays below right.
        box = {2 * axis - box.right, 2 * axis - box.left, box.bottom, box.top};
    }
    // A quarter of a pixel at the largest plot size, in plane units.
    const double tolerance = std::min(w, h) / (4 * kMostPlotPixels);
    const std::vector<physics::Polyline> pieces = physics::path_pieces(path, drawn_spans_, drawn_down_to_, box,
                                                                       tolerance);
    // With no piece to draw, this returns before changing the layer, style or width.
    if (pieces.empty()) return;

    const bool vertical = path.straight && path.dx == 0;
    // A non-vertical ray with a positive angle takes the minus-half colour, which the key's RayUp
    // row matches. Any other ray takes the plus-half colour (RayDown). A uniform medium's
    // non-vertical ray takes the straight-ray colour instead.
    Rgb color = angle > 0 && !vertical ? kMinusHalfColor : kPlusHalfColor;
    if (uniform && !vertical) color = kStraightRayColor;
    plot.set_layer(Layer::RayCompletion);
    plot.set_line_style(LineStyle::Solid);
    // A uniform medium's ray is a line of thick points: a line as thick.
    plot.set_line_width(uniform && !vertical ? 4 : 1);
    for (const physics::Polyline& line : pieces)
        for (std::size_t n = 1; n < line.size(); ++n)
            plot.draw_line(line[n - 1].first, line[n - 1].second, line[n].first, line[n].second, color);
    plot.set_line_width(1);
}

}  // namespace diathlasi
