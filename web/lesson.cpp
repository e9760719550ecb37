#include "web/lesson.h"

#include <algorithm>
#include <cmath>

#include "model/angle_reply.h"
#include "model/constants.h"
#include "model/lesson_ray_facts.h"
#include "model/overlays.h"
#include "model/physics.h"
#include "surface/core/view_mapping.h"

namespace diathlasi::web {

Extras Extras::from_bits(int bits) {
    Extras e;
    e.axes = (bits & 1) != 0;
    e.exact_fronts = (bits & 2) != 0;
    e.medium_layers = (bits & 4) != 0;
    e.layered_rays = (bits & 8) != 0;
    return e;
}

int Extras::bits() const {
    return (axes ? 1 : 0) | (exact_fronts ? 2 : 0) | (medium_layers ? 4 : 0) | (layered_rays ? 8 : 0);
}

PageTexts PageTexts::greek() { return PageTexts{}; }

PageTexts PageTexts::english() {
    // The same words as the desktop's English translation.
    PageTexts t;
    t.model.angle_label = "angle = ";
    t.model.step_label = " T = ";
    t.model.strange_value = "strange value = ";
    t.model.strange_ray = "i = ";
    t.model.strange_step = "t = ";
    t.model.angle_prompt = "Give an angle";
    t.model.rejected_reply_before = "\xE2\x80\x9C";  // “
    t.model.rejected_reply_after =
        "\xE2\x80\x9D is not an angle. Give the angle in degrees, as a number, for example -30 or 45.5.";
    t.legend.source = "wave source";
    t.legend.front_points = "points of the fronts";
    t.legend.front_lines = "wavefront at step T";
    t.legend.ray_down = "ray going down";
    t.legend.ray_up = "ray going up";
    t.legend.straight_ray = "straight ray (coefficient 0)";
    t.legend.launch_direction = "starting direction of the ray";
    t.legend.exit_line = "the ray continued from its exit";
    t.legend.surface = "surface";
    t.axes.depth = "depth";
    t.axes.surface = "surface";
    t.travel_times.title = "travel-time curve";
    return t;
}

Lesson::Lesson() {
    model_.attach(&surface_, &dialogs_);
    set_texts(PageTexts::greek());
}

void Lesson::set_texts(const PageTexts& texts) {
    texts_ = texts;
    model_.set_texts(texts.model);
}

void Lesson::start(Settings settings) {
    settings_ = settings;
    // A fresh picture, as the window clears the plot before a new run.
    surface_.clear();
    model_.run_simulation(settings_);
    rays_.assign(1, kDefaultLaunchDegrees);
}

void Lesson::rezoom(std::int16_t zoom) {
    settings_.zoom = zoom;
    model_.redraw_plot(settings_);
    // The redraw retraces the last ray only.
    if (rays_.size() > 1) rays_.erase(rays_.begin(), rays_.end() - 1);
}

std::string Lesson::new_angle(const std::string& reply) {
    if (is_blank_reply(reply)) return std::string();
    const auto degrees = parse_angle_degrees(reply);
    if (!degrees) return angle_reply_error(reply, texts_.model);
    // Through the prompt, as the desktop's button goes: the model reads the
    // reply itself.
    dialogs_.reply(reply);
    model_.ask_launch_angle(settings_);
    rays_.push_back(*degrees);
    return std::string();
}

Picture Lesson::view_picture(const Extras& extras, double width, double height) const {
    const Picture& base = surface_.picture();
    const ViewMapping view = ViewMapping::of(base, width, height);
    const SimulationState& st = model_.state();
    const double k = st.gradient;
    // Layers of the medium about twenty to the view's height, whatever the zoom.
    const double thickness = std::max(std::fabs(view.height()) / 20, kThinnestLayer);

    PlotSurface under;
    under.set_scale(base.scale().left, base.scale().top, base.scale().right(), base.scale().bottom());
    if (extras.medium_layers) draw_medium_layers(under, k, thickness, view.left(), view.right(), view.bottom());
    if (extras.axes) draw_axes(under, view, texts_.axes);

    PlotSurface over;
    over.set_scale(base.scale().left, base.scale().top, base.scale().right(), base.scale().bottom());
    if (extras.exact_fronts)
        draw_exact_fronts(over, k, st.source_x, st.source_y, st.last_front, texts_.model.step_label);
    if (extras.layered_rays) {
        const double reach = 2 * std::fabs(view.width());
        const double depth = 2 * std::fabs(view.height());
        draw_layered_rays(over, k, st.source_x, st.source_y, rays_, thickness, reach, depth);
    }
    return compose_picture(base, under.picture(), over.picture());
}

LegendSize Lesson::legend_size() const { return diathlasi::legend_size(texts_.legend, std::string()); }

Picture Lesson::legend_picture() const {
    const LegendSize size = legend_size();
    PlotSurface plot;
    // A panel of its own: one unit a pixel, y down.
    plot.set_scale(0, 0, size.width, size.height);
    draw_legend(plot, ViewMapping(plot.scale(), size.width, size.height), 0, 0, texts_.legend, std::string());
    Picture p = plot.picture();
    return p;
}

Picture Lesson::travel_time_picture(double width, double height) const {
    const SimulationState& st = model_.state();
    const Scale& s = surface_.picture().scale();
    const double k = st.gradient;
    const double x_from = s.left, x_to = s.right();
    const auto exact = exact_travel_times(k, st.source_x, st.source_y, x_from, x_to, 200);
    const auto march = march_surface_arrivals(
        [&st](int i, int t) { return std::pair<double, double>(st.front_x(i, t), st.front_y(i, t)); }, kRays,
        st.last_front + 1);
    std::vector<TimePoint> exits;
    for (const double a : rays_) {
        const physics::RayFacts f = physics::ray_facts(k, st.source_x, st.source_y, a);
        if (f.exit_x && f.travel_time) exits.push_back({*f.exit_x, *f.travel_time});
    }
    PlotSurface plot;
    draw_travel_times(plot, exact, march, exits, x_from, x_to, width, height, texts_.travel_times);
    return plot.picture();
}

std::string Lesson::ray_facts_json() const {
    std::vector<physics::RayFacts> facts;
    for (const double degrees : rays_) facts.push_back(lesson_ray_fact(model_.state(), degrees));
    return ray_facts_json_array(facts);
}

}  // namespace diathlasi::web
