#include "model/lesson.h"

#include <algorithm>
#include <cmath>

#include "model/angle_reply.h"
#include "model/lesson_ray_facts.h"
#include "surface/core/format.h"
#include "surface/core/number_text.h"
#include "surface/core/view_mapping.h"

namespace diathlasi {

LessonTexts LessonTexts::greek() { return LessonTexts{}; }

LessonTexts LessonTexts::english() {
    // The same words as the desktop's English translation.
    LessonTexts t;
    t.model.angle_label = "angle = ";
    t.model.step_label = " T = ";
    t.model.strange_value = "strange value = ";
    t.model.strange_ray = "i = ";
    t.model.strange_step = "t = ";
    t.model.angle_prompt = "Give an angle";
    t.model.angle_meaning = "0° is horizontal to the right; positive angles point upward, negative downward";
    t.model.no_speed = "here the speed would be zero or less: the model does not hold";
    t.model.rejected_reply_before = "\xE2\x80\x9C";  // “
    t.model.rejected_reply_after =
        "\xE2\x80\x9D is not an angle. Give the angle in degrees, as a number, for example -30 or 45.5.";
    t.model.ray_limit =
        "The lesson already has %1 new rays, as many as it takes. Change the speed coefficient to start it "
        "afresh.";
    t.legend.source = "wave source";
    t.legend.front_points = "points of the fronts";
    t.legend.front_lines = "wavefront at step T";
    t.legend.ray_down = "ray launched downward or vertically";
    t.legend.ray_up = "ray launched upward";
    t.legend.straight_ray = "straight ray (coefficient 0)";
    t.legend.launch_direction = "starting direction of the ray";
    t.legend.exit_line = "direction of arrival at the surface";
    t.legend.surface = "the medium below the surface";
    t.legend.medium_layers = "thin layers of constant speed";
    t.legend.layered_ray = "ray through the layers (Snell's law)";
    t.legend.exact_front = "exact wavefront";
    t.legend.previous = "before the change of the coefficient";
    t.legend.no_speed = "no speed: the model does not hold here";
    t.legend.fronts_differ =
        "The lesson's fronts: each of their points moves straight out from the source, at the speed "
        "where it is. The exact fronts follow the curved rays; so the two differ, a little at first and "
        "more later.";
    t.axes.depth = "depth";
    t.axes.surface = "surface";
    t.travel_times.title = "travel-time curve";
    t.settings_line.gradient = "speed gradient %1";
    t.settings_line.zoom = "zoom \xC3\x97 %1";
    t.settings_line.one_angle = "angle: %1";
    t.settings_line.angles = "angles: %1";
    t.settings_line.more_angles = " … and %1 more";
    return t;
}

namespace {

// `pattern` with its %1 replaced by `value`.
std::string filled(const std::string& pattern, const std::string& value) {
    std::string out = pattern;
    if (const auto at = out.find("%1"); at != std::string::npos) out.replace(at, 2, value);
    return out;
}

// The pieces of the settings line are joined by this; the key breaks the
// line there when it is too long.
constexpr const char* kSeparator = " · ";

// More angles than this make a line no one reads; the rest are counted.
constexpr std::size_t kAnglesShown = 8;

// An angle as given: whole degrees without decimals, otherwise up to two.
std::string angle_text(double degrees) {
    std::string text = format_number(degrees, "0.00");
    if (const auto dot = text.find('.'); dot != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text + "°";
}

}  // namespace

std::string settings_line(const Settings& settings, const std::vector<double>& rays_degrees,
                          const SettingsLineTexts& texts) {
    std::string line = filled(texts.gradient, format_number(settings.gradient_value(), "0.00"));
    line += kSeparator;
    line += filled(texts.zoom, format_number(static_cast<float>(settings.zoom) / 20.0f, "0.00"));
    if (rays_degrees.empty()) return line;
    std::string list;
    for (std::size_t k = 0; k < rays_degrees.size() && k < kAnglesShown; ++k) {
        if (k > 0) list += ", ";
        list += angle_text(rays_degrees[k]);
    }
    if (rays_degrees.size() > kAnglesShown)
        list += filled(texts.more_angles, std::to_string(rays_degrees.size() - kAnglesShown));
    line += kSeparator;
    line += filled(rays_degrees.size() == 1 ? texts.one_angle : texts.angles, list);
    return line;
}

Lesson::Lesson()
    : own_model_(std::make_unique<WaveModel>()), own_surface_(std::make_unique<PlotSurface>()),
      own_dialogs_(std::make_unique<ScriptedDialogs>(ScriptedDialogs::WhenNoReply::Cancel)), model_(own_model_.get()),
      surface_(own_surface_.get()), dialogs_(own_dialogs_.get()) {
    attach();
}

Lesson::Lesson(WaveModel& model, PlotSurface& surface, Dialogs& dialogs)
    : model_(&model), surface_(&surface), dialogs_(&dialogs) {
    attach();
}

Lesson::~Lesson() { model_->attach(nullptr, nullptr); }

void Lesson::attach() {
    model_->attach(surface_, dialogs_);
    model_->set_texts(texts_.model);
}

void Lesson::set_texts(const LessonTexts& texts) {
    texts_ = texts;
    model_->set_texts(texts.model);
}

void Lesson::start(Settings settings, bool fresh_picture) {
    settings_ = settings;
    start_settings_ = settings;
    steps_.clear();
    started_ = true;
    if (fresh_picture) surface_->clear();
    model_->run_simulation(settings_);
}

void Lesson::change_gradient(Settings settings, std::optional<double> at_seconds) {
    note_gradient_change(settings.gradient, at_seconds);
    // A fresh picture: the old one would only lie hidden under the medium,
    // and the band above the surface would keep the old corner label.
    start(settings);
}

bool Lesson::note_gradient_change(std::int16_t gradient, std::optional<double> at_seconds) {
    if (!started_ || gradient == settings_.gradient) return false;
    // The values a drag passes on its way, and steps by keys or the wheel in
    // quick succession, are no change of their own: the picture from before
    // the first of them stays the one to compare with. A clock that went
    // back (a new page, a changed system time) starts a new series.
    const bool in_series = at_seconds && last_change_at_ && *at_seconds >= *last_change_at_ &&
                           *at_seconds - *last_change_at_ < kGradientSeriesSeconds;
    last_change_at_ = at_seconds;
    const bool begins = !changed_in_drag_ && !in_series;
    if (begins) keep_as_previous();
    changed_in_drag_ = dragging_;
    return begins;
}

void Lesson::set_gradient_dragging(bool dragging) {
    dragging_ = dragging;
    if (!dragging) changed_in_drag_ = false;
}

void Lesson::rezoom(std::int16_t zoom) {
    settings_.zoom = zoom;
    model_->redraw_plot(settings_);
    note_zoom(zoom);
}

void Lesson::note_ray(std::size_t rays_before) {
    const std::vector<double>& rays = state().rays_degrees;
    if (rays.size() <= rays_before) return;
    LessonStep step;
    step.reply = shortest_text(rays.back());
    steps_.push_back(std::move(step));
}

void Lesson::note_zoom(std::int16_t zoom) {
    if (!steps_.empty() && !steps_.back().reply) {
        steps_.back().zoom = zoom;
    } else {
        LessonStep step;
        step.zoom = zoom;
        steps_.push_back(step);
    }
}

void Lesson::replay(Settings start_at, const std::vector<LessonStep>& steps) {
    start(start_at);
    for (const LessonStep& step : steps) {
        if (step.reply) {
            if (const std::optional<double> degrees = parse_angle_degrees(*step.reply); degrees && !at_ray_limit())
                launch(*degrees);
        } else if (step.zoom >= kZoomSettingMin && step.zoom <= kZoomSettingMax) {
            rezoom(step.zoom);
        }
    }
}

std::size_t Lesson::new_rays() const {
    // The start traces a ray of its own.
    const std::size_t rays = state().rays_degrees.size();
    return rays > 1 ? rays - 1 : 0;
}

std::string Lesson::ray_limit_text() const { return filled(texts_.model.ray_limit, std::to_string(kMaxNewRays)); }

bool Lesson::refuse_beyond_limit() {
    if (!at_ray_limit()) return false;
    dialogs_->show_notice(ray_limit_text());
    return true;
}

std::string Lesson::new_angle(const std::string& reply) {
    if (is_blank_reply(reply)) return std::string();
    if (!parse_angle_degrees(reply)) return angle_reply_error(reply, texts_.model);
    if (at_ray_limit()) return ray_limit_text();
    // Through the prompt, as the window's button goes: the model reads the
    // reply itself.
    if (own_dialogs_) own_dialogs_->reply(reply);
    const std::size_t before = state().rays_degrees.size();
    model_->ask_launch_angle(settings_);
    note_ray(before);
    return std::string();
}

void Lesson::ask_new_angle() {
    if (refuse_beyond_limit()) return;
    const std::size_t before = state().rays_degrees.size();
    model_->ask_launch_angle(settings_);
    note_ray(before);
}

bool Lesson::launch(double degrees) {
    if (refuse_beyond_limit()) return false;
    const std::size_t before = state().rays_degrees.size();
    model_->launch_ray(settings_, degrees);
    note_ray(before);
    return true;
}

void Lesson::keep_as_previous() {
    previous_ = previous_picture(picture());
    previous_gradient_ = settings_.gradient;
    ++previous_serial_;
}

void Lesson::keep_as_previous(Settings settings, const std::vector<LessonStep>& steps) {
    // A model and a picture of their own: what this lesson has drawn is
    // not touched. Their notices would only repeat this lesson's.
    Lesson before;
    before.set_texts(texts_);
    before.start(settings);
    for (const LessonStep& step : steps) {
        if (step.reply)
            before.new_angle(*step.reply);
        else
            before.rezoom(step.zoom);
    }
    previous_ = previous_picture(before.picture());
    previous_gradient_ = settings.gradient;
    ++previous_serial_;
}

const OverlayPictures& Lesson::view_overlays(double width, double height, bool* changed_out) {
    const Picture& lesson = picture();
    const SimulationState& st = state();
    const LessonOverlays& on = overlays_;
    const OverlayFrame frame = overlay_frame(st, lesson, width, height);
    bool changed = false;
    if (on.layer_thickness) {
        const PartsKey key{st.gradient, st.source_x, st.source_y, *on.layer_thickness, 0, frame};
        if (layers_from_ != key) {
            layers_ = medium_layers_picture(st, lesson, frame, *on.layer_thickness);
            layers_from_ = key;
            changed = true;
        }
        // A new ray adds its polyline; anything else draws them all again.
        const std::vector<double>& rays = st.rays_degrees;
        const bool more_rays = rays.size() >= rays_angles_.size() &&
                               std::equal(rays_angles_.begin(), rays_angles_.end(), rays.begin());
        if (rays_from_ != key || !more_rays) {
            rays_.clear();
            rays_.set_frame_of(lesson);
            rays_angles_.clear();
            rays_from_ = key;
            changed = true;
        }
        if (rays_angles_.size() < rays.size()) {
            add_layered_rays(rays_, st, frame, *on.layer_thickness, rays_angles_.size());
            rays_angles_ = rays;
            changed = true;
        }
    }
    if (on.exact_fronts) {
        const PartsKey key{st.gradient, st.source_x, st.source_y, 0, st.last_front, frame};
        if (exact_from_ != key) {
            exact_ = exact_fronts_picture(st, lesson, frame, texts_.model.step_label);
            exact_from_ = key;
            changed = true;
        }
    }
    const std::uint64_t previous_shown = on.previous && previous_gradient_ ? previous_serial_ : 0;
    changed = changed || !shown_valid_ || !(on == shown_on_) || previous_shown != shown_previous_;
    if (changed) {
        // Over the ground, under the lesson's marks: the layers, then the
        // faint picture; on top: the exact fronts, then the layered rays.
        const auto append = [](const Picture& from, Picture& into) {
            for (const DrawOp& op : from.ops()) into.add_from(from, op);
        };
        shown_ = OverlayPictures();
        shown_.under.set_frame_of(lesson);
        shown_.over.set_frame_of(lesson);
        if (on.layer_thickness) append(layers_, shown_.under);
        if (previous_shown) append(previous_, shown_.under);
        if (on.exact_fronts) append(exact_, shown_.over);
        if (on.layer_thickness) append(rays_, shown_.over);
        shown_on_ = on;
        shown_previous_ = previous_shown;
        shown_valid_ = true;
    }
    if (changed_out) *changed_out = changed;
    return shown_;
}

Picture Lesson::view_picture(bool axes, double width, double height) {
    const Picture& base = picture();
    const OverlayPictures& o = view_overlays(width, height);
    const Picture lesson = o.empty() ? base : compose_picture(base, o.under, o.over);
    if (!axes) return lesson;
    return compose_picture(lesson, axes_for_picture(lesson, width, height, texts_.axes), Picture());
}

LegendSize Lesson::legend_size(LegendRows rows) const {
    return diathlasi::legend_size(texts_.legend, std::string(), rows);
}

Picture Lesson::legend_picture(LegendRows rows) const {
    const LegendSize size = legend_size(rows);
    PlotSurface plot;
    // A panel of its own, one unit a pixel, y down, a pixel larger than the
    // key, so that the frame's right and bottom lines fall on pixels of it.
    const double w = std::ceil(size.width) + 1, h = std::ceil(size.height) + 1;
    plot.set_scale(0, 0, w, h);
    draw_legend(plot, ViewMapping(plot.scale(), w, h), 0, 0, texts_.legend, std::string(), rows);
    return plot.picture();
}

Picture Lesson::travel_time_picture(double width, double height, double view_width, double view_height) const {
    const auto [x_from, x_to] = travel_time_range(picture(), view_width, view_height);
    PlotSurface plot;
    draw_travel_times(plot, travel_time_data(state(), x_from, x_to), width, height, texts_.travel_times);
    return plot.picture();
}

std::string Lesson::ray_facts_json(std::optional<double> layer_thickness) const {
    return ray_facts_json_array(lesson_ray_facts(state()), lesson_layered_exits(state(), layer_thickness));
}

std::string Lesson::ray_facts_member(std::optional<double> layer_thickness) const {
    return ray_facts_json_member(lesson_ray_facts(state()), lesson_layered_exits(state(), layer_thickness));
}

std::string Lesson::settings_line() const {
    return diathlasi::settings_line(settings_, state().rays_degrees, texts_.settings_line);
}

}  // namespace diathlasi
