#include <string>

#include "model/wave_model.h"
#include "surface/core/format.h"

namespace diathlasi {

// Joins the stored points of steps 0..last_front into front lines.
// It sets no drawing state: the segments take the line width and style in
// force, the labels the font size in force.
void WaveModel::join_fronts(bool after_march) {
    PlotSurface& plot = surface();
    const SimulationState& st = state_;
    for (int t = 0; t <= st.last_front; ++t) {
        // A step's line and label replay with its points.
        plot.set_layer(Layer::Fronts, static_cast<std::uint8_t>(t));
        for (int i = 0; i < kRays - 1; ++i) {
            // The strange-value notice: reports and lets the pass go on.
            if (st.front_y(i, t) > st.surface_level + kStrangeValueMargin) {
                dialogs().show_notice(texts_.strange_value + format_number(st.front_y(i, t), "0.00") +
                                      texts_.strange_ray + format_number(i, "0") + texts_.strange_step +
                                      format_number(t, "0"));
            }
            // A 0 in any of the four coordinates marks a point not computed: a gap.
            const double x1 = st.front_x(i, t), y1 = st.front_y(i, t);
            const double x2 = st.front_x(i + 1, t), y2 = st.front_y(i + 1, t);
            // No front where either end lies where there is no speed.
            if (st.no_speed_at(y1) || st.no_speed_at(y2)) continue;
            if (x1 != 0 && x2 != 0 && y1 != 0 && y2 != 0) plot.draw_line(x1, y1, x2, y2);
        }
        if (after_march) {
            plot.set_layer(Layer::Labels, static_cast<std::uint8_t>(t));
            plot.set_current_x(st.front_x(0, t));
            plot.set_current_y(st.front_y(0, t));
            plot.write_text(texts_.step_label + format_number(t, "0"));
        }
    }
}

void WaveModel::draw_marched_points() {
    PlotSurface& plot = surface();
    const SimulationState& st = state_;
    plot.set_layer(Layer::Fronts, 0);
    plot.set_line_width(5);
    plot.draw_point(st.source_x, st.source_y, kSourceColor);
    plot.set_line_width(1);
    for (int t = 1; t < kSteps; ++t) {
        plot.set_layer(Layer::Fronts, static_cast<std::uint8_t>(t));
        for (int i = 0; i < kRays; ++i) {
            const double fy = st.front_y(i, t), fx = st.front_x(i, t);
            // The march's own limit test: the first point beyond ends the step.
            if (fy > st.march_top || fy < st.march_bottom || fx > st.march_right || fx < st.march_left) break;
            if (st.no_speed_at(fy)) continue;
            plot.set_line_width(2);
            plot.draw_point(fx, fy, kFrontColor);
            plot.set_line_width(1);
        }
    }
}

void WaveModel::redraw_plot(const Settings& settings) {
    PlotSurface& plot = surface();
    plot.clear();
    scale_plot(settings);
    paint_medium(settings);
    paint_no_speed(settings);
    // The drawing state as the lesson drew with it, not as the last drawing
    // left it: the front lines solid, the step labels at their size.
    plot.set_line_width(1);
    plot.set_line_style(LineStyle::Solid);
    draw_marched_points();
    const float font = plot.font_size();
    plot.set_font_size(state_.step_label_font);
    join_fronts(true);
    plot.set_font_size(font);
    // Every ray of the lesson, each with its launch direction; the corner
    // shows the last one's angle.
    const std::vector<double> rays = state_.rays_degrees;
    for (std::size_t k = 0; k < rays.size(); ++k) trace_any_ray(settings, rays[k], k + 1 == rays.size());
    plot.set_line_width(1);
}

}  // namespace diathlasi
