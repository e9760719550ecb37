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

void WaveModel::redraw_plot(const Settings& settings) {
    PlotSurface& plot = surface();
    const SimulationState& st = state_;
    plot.clear();
    scale_plot(settings);
    paint_medium(settings);
    plot.set_line_width(2);
    // Every stored entry, computed or not: the uncomputed ones land on (0, 0).
    for (int t = 0; t < kSteps; ++t) {
        plot.set_layer(Layer::Fronts, static_cast<std::uint8_t>(t));
        for (int i = 0; i < kRays; ++i) {
            plot.set_line_width(2);
            plot.draw_point(st.front_x(i, t), st.front_y(i, t), kFrontColor);
            plot.set_line_width(1);
        }
    }
    join_fronts(false);
    trace_ray(settings, st.source_x, st.source_y, st.launch_angle);
    plot.set_line_width(1);
}

}  // namespace diathlasi
