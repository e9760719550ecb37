#include <cmath>
#include <string>

#include "model/angle_reply.h"
#include "model/wave_model.h"
#include "surface/core/format.h"

namespace diathlasi {

void WaveModel::show_launch_direction(double degrees, double a) {
    PlotSurface& plot = surface();
    const SimulationState& st = state_;
    plot.set_layer(Layer::Labels);
    plot.set_current_x(plot.scale_left());
    plot.set_current_y(plot.scale_top());
    plot.set_font_size(14);
    plot.write_text(texts_.angle_label + format_number(degrees, "0"));
    plot.set_line_width(1);
    plot.set_line_style(LineStyle::Dotted);
    plot.draw_line(st.source_x, st.source_y, st.source_x + 30 * std::cos(a), st.source_y + 30 * std::sin(a));
    plot.set_line_style(LineStyle::Solid);
    plot.set_line_width(1);
}

void WaveModel::ask_launch_angle(const Settings& settings) {
    std::string default_text = std::to_string(kDefaultLaunchDegrees);
    double degrees = 0;
    for (;;) {
        const std::string reply = dialogs().ask_text(texts_.angle_prompt, default_text);
        // Cancel, or nothing typed: the student changed their mind.
        if (is_blank_reply(reply)) return;
        if (const auto parsed = parse_angle_degrees(reply)) {
            degrees = *parsed;
            break;
        }
        dialogs().show_notice(angle_reply_error(reply, texts_));
        default_text = reply;
    }

    PlotSurface& plot = surface();
    // The corner box erases the previous label: the left fifth of the width
    // and the top twentieth of the height.
    const float left = plot.scale_left();
    const float top = plot.scale_top();
    plot.set_layer(Layer::Labels);
    plot.fill_box(left, top, left + plot.scale_width() / 5, top - std::fabs(plot.scale_height()) / 20,
                  kCornerBoxColor);
    SimulationState& st = state_;
    st.pi_value = kPi;
    const double a = (degrees * st.pi_value) / 180;
    trace_ray(settings, st.source_x, st.source_y, a);
    show_launch_direction(degrees, a);
}

}  // namespace diathlasi
