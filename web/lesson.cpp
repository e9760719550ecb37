/*
 * Runs the wave lesson for the page. A Lesson wires its wave model to its own plot surface and
 * scripted dialogs, so the model draws onto that surface and reads angle replies from those
 * dialogs. start clears the picture and runs a whole simulation with the given settings. rezoom
 * and new_angle then reuse the settings kept from the last start. On request, the stored picture
 * is composed with overlays and axes, or turned into a legend panel, a travel-time curve or JSON
 * facts. keep_as_previous stores a faint copy and its gradient for comparison.
 */
#include "web/lesson.h"

#include <cmath>

#include "model/angle_reply.h"
#include "model/lesson_ray_facts.h"
#include "surface/core/picture_json.h"
#include "surface/core/view_mapping.h"

namespace diathlasi::web {

// The Greek words are whatever the text structs hold when default-constructed.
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
    t.model.no_speed = "here the speed would be zero or less: the model does not hold";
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
    t.legend.medium_layers = "thin layers of constant speed";
    t.legend.layered_ray = "ray through the layers (Snell's law)";
    t.legend.exact_front = "exact wavefront";
    t.legend.previous = "before the change of the coefficient";
    t.axes.depth = "depth";
    t.axes.surface = "surface";
    t.travel_times.title = "travel-time curve";
    return t;
}

Lesson::Lesson() {
    // The model gets the addresses of this object's own surface and dialogs. Copying a Lesson is
    // deleted, so no copy carries those addresses.
    model_.attach(&surface_, &dialogs_);
    set_texts(PageTexts::greek());
}

void Lesson::set_texts(const PageTexts& texts) {
    texts_ = texts;
    // The model receives only its own part of the texts. Legend, axes and travel-time words stay
    // in texts_ and are read when drawing.
    model_.set_texts(texts.model);
}

void Lesson::start(Settings settings) {
    settings_ = settings;
    // A fresh picture, as the window clears the plot before a new run.
    surface_.clear();
    model_.run_simulation(settings_);
}

void Lesson::rezoom(std::int16_t zoom) {
    settings_.zoom = zoom;
    model_.redraw_plot(settings_);
}

std::string Lesson::new_angle(const std::string& reply) {
    if (is_blank_reply(reply)) return std::string();
    // Both checks come before anything is queued, so a blank or rejected reply never reaches the
    // model and the picture stays as it was.
    if (!parse_angle_degrees(reply)) return angle_reply_error(reply, texts_.model);
    // Through the prompt, as the desktop's button goes: the model reads the
    // reply itself.
    dialogs_.reply(reply);
    // The prompt takes the reply queued just above. The dialogs were built to answer Cancel when
    // nothing is queued.
    model_.ask_launch_angle(settings_);
    return std::string();
}

void Lesson::keep_as_previous() {
    // Once previous_gradient_ holds a value, view_picture passes previous_ to the overlays.
    previous_ = previous_picture(surface_.picture());
    previous_gradient_ = settings_.gradient;
}

void Lesson::keep_as_previous(Settings settings, const std::vector<Step>& steps) {
    // A model and a surface of its own: what this lesson's drawing state
    // holds is not touched.
    Lesson before;
    // Same texts, so the faint picture's labels match this lesson's. Each step with a reply is
    // replayed as new_angle; otherwise it is a rezoom to step.zoom. Messages from rejected replies
    // are dropped.
    before.set_texts(texts_);
    before.start(settings);
    for (const Step& step : steps) {
        if (step.reply)
            before.new_angle(*step.reply);
        else
            before.rezoom(step.zoom);
    }
    before.keep_as_previous();
    // Moved out, since before is destroyed when this method returns.
    previous_ = std::move(before.previous_);
    previous_gradient_ = before.previous_gradient_;
}

std::optional<std::int16_t> Lesson::previous_gradient() const { return previous_gradient_; }

Picture Lesson::view_picture(const PageOverlays& on, double width, double height) const {
    const Picture& base = surface_.picture();
    // previous_ is offered only while previous_gradient_ has a value, whatever previous_ holds.
    const OverlayPictures o = draw_lesson_overlays(on.lesson, model_.state(), base, width, height,
                                                   previous_gradient_ ? &previous_ : nullptr, texts_.model.step_label);
    // With no overlay parts, the base picture is used as it is, without composing.
    const Picture lesson = o.empty() ? base : compose_picture(base, o.under, o.over);
    if (!on.axes) return lesson;
    // The axes are fitted to the composed picture and go beneath its marks, with nothing over
    // them.
    return compose_picture(lesson, axes_for_picture(lesson, width, height, texts_.axes), Picture());
}

LegendSize Lesson::legend_size(LayerSet overlays) const {
    return diathlasi::legend_size(texts_.legend, std::string(), overlays);
}

Picture Lesson::legend_picture(LayerSet overlays) const {
    const LegendSize size = legend_size(overlays);
    PlotSurface plot;
    // A panel of its own, one unit a pixel, y down, a pixel larger than the
    // key (as the page makes its canvas), so that the frame's right and
    // bottom lines fall on pixels of it.
    const double w = std::ceil(size.width) + 1, h = std::ceil(size.height) + 1;
    plot.set_scale(0, 0, w, h);
    draw_legend(plot, ViewMapping(plot.scale(), w, h), 0, 0, texts_.legend, std::string(), overlays);
    return plot.picture();
}

Picture Lesson::travel_time_picture(double width, double height) const {
    const Scale& s = surface_.picture().scale();
    PlotSurface plot;
    // The curve covers the horizontal span from the plot scale's left edge to its right edge.
    draw_travel_times(plot, travel_time_data(model_.state(), s.left, s.right()), width, height, texts_.travel_times);
    return plot.picture();
}

std::string Lesson::ray_facts_json(std::optional<double> layer_thickness) const {
    const SimulationState& st = model_.state();
    return ray_facts_json_array(lesson_ray_facts(st), lesson_layered_exits(st, layer_thickness));
}

std::string Lesson::json_with_facts(const Picture& view, std::optional<double> layer_thickness) const {
    const SimulationState& st = model_.state();
    // These are the same facts as in ray_facts_json, written as a member at the end of the
    // picture's JSON.
    return picture_to_json(view,
                           ray_facts_json_member(lesson_ray_facts(st), lesson_layered_exits(st, layer_thickness)));
}

}  // namespace diathlasi::web
