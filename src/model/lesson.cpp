#include "model/lesson.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/angle_reply.h"
#include "model/lesson_ray_facts.h"
#include "model/survey_picture.h"
#include "surface/core/format.h"
#include "surface/core/number_text.h"
#include "surface/core/view_mapping.h"

namespace diathlasi {

LessonTexts LessonTexts::greek() { return LessonTexts{}; }

void for_each_lesson_text(LessonTexts& t, const std::function<void(std::string_view, std::string&)>& visit) {
    // A text added to one of the structs and not here changes the struct's
    // size and stops the build. The scales and the curve carry their size
    // beside their words; the shapes below lay out as the structs do on
    // every build (the page's strings are smaller than the desktop's).
    struct WordsAndSize {
        std::string words[3];
        double size;
    };
    struct Shape {
        std::string model[11], legend[16];
        WordsAndSize axes, travel_times;
        std::string settings_line[5], survey[8];
    };
    static_assert(sizeof(ModelTexts) == sizeof(Shape::model));
    static_assert(sizeof(LegendTexts) == sizeof(Shape::legend));
    static_assert(sizeof(AxesTexts) == sizeof(WordsAndSize));
    static_assert(sizeof(TravelTimeTexts) == sizeof(WordsAndSize));
    static_assert(sizeof(SettingsLineTexts) == sizeof(Shape::settings_line));
    static_assert(sizeof(SurveyTexts) == sizeof(Shape::survey));
    static_assert(sizeof(LessonTexts) == sizeof(Shape));
    visit("ModelTexts.angle_label", t.model.angle_label);
    visit("ModelTexts.step_label", t.model.step_label);
    visit("ModelTexts.strange_value", t.model.strange_value);
    visit("ModelTexts.strange_ray", t.model.strange_ray);
    visit("ModelTexts.strange_step", t.model.strange_step);
    visit("ModelTexts.no_speed", t.model.no_speed);
    visit("ModelTexts.angle_prompt", t.model.angle_prompt);
    visit("ModelTexts.angle_meaning", t.model.angle_meaning);
    visit("ModelTexts.rejected_reply_before", t.model.rejected_reply_before);
    visit("ModelTexts.rejected_reply_after", t.model.rejected_reply_after);
    visit("ModelTexts.ray_limit", t.model.ray_limit);
    visit("LegendTexts.source", t.legend.source);
    visit("LegendTexts.front_points", t.legend.front_points);
    visit("LegendTexts.front_lines", t.legend.front_lines);
    visit("LegendTexts.ray_down", t.legend.ray_down);
    visit("LegendTexts.ray_up", t.legend.ray_up);
    visit("LegendTexts.straight_ray", t.legend.straight_ray);
    visit("LegendTexts.launch_direction", t.legend.launch_direction);
    visit("LegendTexts.exit_line", t.legend.exit_line);
    visit("LegendTexts.surface", t.legend.surface);
    visit("LegendTexts.no_speed", t.legend.no_speed);
    visit("LegendTexts.medium_layers", t.legend.medium_layers);
    visit("LegendTexts.layered_ray", t.legend.layered_ray);
    visit("LegendTexts.exact_front", t.legend.exact_front);
    visit("LegendTexts.previous", t.legend.previous);
    visit("LegendTexts.fronts_differ", t.legend.fronts_differ);
    visit("LegendTexts.geophones", t.legend.geophones);
    visit("AxesTexts.distance", t.axes.distance);
    visit("AxesTexts.depth", t.axes.depth);
    visit("AxesTexts.surface", t.axes.surface);
    visit("TravelTimeTexts.title", t.travel_times.title);
    visit("TravelTimeTexts.x_axis", t.travel_times.x_axis);
    visit("TravelTimeTexts.t_axis", t.travel_times.t_axis);
    visit("SettingsLineTexts.gradient", t.settings_line.gradient);
    visit("SettingsLineTexts.zoom", t.settings_line.zoom);
    visit("SettingsLineTexts.one_angle", t.settings_line.one_angle);
    visit("SettingsLineTexts.angles", t.settings_line.angles);
    visit("SettingsLineTexts.more_angles", t.settings_line.more_angles);
    visit("SurveyTexts.too_few_picks", t.survey.too_few_picks);
    visit("SurveyTexts.unexplained", t.survey.unexplained);
    visit("SurveyTexts.record_title", t.survey.record_title);
    visit("SurveyTexts.distance", t.survey.distance);
    visit("SurveyTexts.time", t.survey.time);
    visit("SurveyTexts.estimate", t.survey.estimate);
    visit("SurveyTexts.estimate_v0", t.survey.estimate_v0);
    visit("SurveyTexts.truth", t.survey.truth);
}

bool set_lesson_text(LessonTexts& texts, std::string_view name, std::string text) {
    bool found = false;
    for_each_lesson_text(texts, [&](std::string_view n, std::string& field) {
        if (n != name) return;
        field = std::move(text);
        found = true;
    });
    return found;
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
    // Another medium: the picks read off the old record mean nothing.
    if (started_ && settings.gradient != settings_.gradient && survey_picks_)
        std::fill(survey_picks_->begin(), survey_picks_->end(), std::nullopt);
    settings_ = settings;
    start_settings_ = settings;
    steps_.clear();
    started_ = true;
    // Other rays: the one picked out is gone.
    highlighted_.reset();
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
    // A drag is a change of its own, begun and ended by the hand: steps by
    // keys just before or after it are not part of it.
    last_change_at_.reset();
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
    previous_ = std::make_shared<const Picture>(previous_picture(picture()));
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
    previous_ = std::make_shared<const Picture>(previous_picture(before.picture()));
    previous_gradient_ = settings.gradient;
    ++previous_serial_;
}

Lesson::OverlayViews Lesson::overlay_views(double width, double height, bool* changed_out, bool* grown_out) {
    const Picture& lesson = picture();
    const SimulationState& st = state();
    const LessonOverlays& on = overlays_;
    const OverlayFrame frame = overlay_frame(st, lesson, width, height);
    bool changed = false, grown = false;
    if (on.layer_thickness) {
        const PartsKey key{st.gradient, st.source_x, st.source_y, *on.layer_thickness, 0, frame};
        if (layers_from_ != key) {
            layers_ = std::make_shared<const Picture>(medium_layers_picture(st, lesson, frame, *on.layer_thickness));
            layers_from_ = key;
            changed = true;
        }
    }
    if (on.exact_fronts) {
        const PartsKey key{st.gradient, st.source_x, st.source_y, 0, st.last_front, frame};
        if (exact_from_ != key) {
            exact_ = std::make_shared<const Picture>(exact_fronts_picture(st, lesson, frame, texts_.model.step_label));
            exact_from_ = key;
            changed = true;
        }
    }
    // The rays' own marks on top: the layered polyline of each while the
    // layers are shown, and each ray's label. A new ray adds its own;
    // anything else draws them all again. The labels depend on the lesson's
    // texts, the exact fronts' and the scales', which they keep clear of.
    const LabelsKey labels_key{st.gradient,         st.source_x,        st.source_y,     width, height,
                               lesson.generation(), on.layer_thickness, on.exact_fronts, frame};
    const std::vector<double>& rays = st.rays_degrees;
    const bool more_rays = rays.size() >= rays_angles_.size() &&
                           std::equal(rays_angles_.begin(), rays_angles_.end(), rays.begin());
    if (labels_from_ != labels_key || !more_rays) {
        // A new picture: a view handed out before keeps the old one.
        rays_ = std::make_shared<Picture>();
        rays_->set_frame_of(lesson);
        rays_angles_.clear();
        const Picture axes = axes_for_picture(lesson, width, height, texts_.axes);
        labeller_.emplace(lesson, std::vector<const Picture*>{on.exact_fronts ? exact_.get() : nullptr, &axes}, width,
                          height);
        labels_from_ = labels_key;
        changed = true;
    }
    if (rays_angles_.size() < rays.size()) {
        if (on.layer_thickness) add_layered_rays(*rays_, st, frame, *on.layer_thickness, rays_angles_.size());
        labeller_->add(*rays_, st, rays_angles_.size());
        rays_angles_ = rays;
        grown = true;
    }
    // The ray picked out, over everything; drawn again only when it is
    // another one or the labels were set afresh.
    const std::optional<std::size_t> highlighted = highlighted_ && *highlighted_ < rays.size() ? highlighted_
                                                                                               : std::nullopt;
    if (highlighted != highlight_drawn_ || (changed && highlighted)) {
        highlight_ = highlighted
                         ? std::make_shared<const Picture>(ray_highlight_picture(st, lesson, *labeller_, *highlighted))
                         : nullptr;
        highlight_drawn_ = highlighted;
        changed = true;
    }
    const std::uint64_t previous_shown = on.previous && previous_gradient_ ? previous_serial_ : 0;
    // The survey's geophones, spread over what the view shows.
    std::vector<double> geophones;
    double px_per_unit = 0;
    if (survey_ && !lesson.empty()) {
        const auto [x_from, x_to] = travel_time_range(lesson, width, height);
        geophones = survey_geophones(*survey_, x_from, x_to);
        px_per_unit = ViewMapping::of(lesson, width, height).px_per_unit();
    }
    if (geophones != shown_geophones_ || px_per_unit != shown_geophones_px_) {
        geophones_ = geophones.empty()
                         ? nullptr
                         : std::make_shared<const Picture>(geophones_picture(lesson, geophones, width, height));
        shown_geophones_ = std::move(geophones);
        shown_geophones_px_ = px_per_unit;
        changed = true;
    }
    changed = changed || !shown_valid_ || !(on == shown_on_) || previous_shown != shown_previous_;
    shown_on_ = on;
    shown_previous_ = previous_shown;
    shown_valid_ = true;
    if (changed_out) *changed_out = changed || grown;
    // Only the rays' marks grew, at the end of what lies on top.
    if (grown_out) *grown_out = grown && !changed && !highlight_;

    // Over the ground, under the lesson's marks: the layers, then the faint
    // picture; on top: the exact fronts, the geophones, the rays' marks
    // (their layered polylines and labels), the highlight. Each part stays
    // where the lesson keeps it.
    OverlayViews views;
    views.under.set_frame_of(lesson);
    views.over.set_frame_of(lesson);
    if (on.layer_thickness) views.under.add(layers_);
    if (previous_shown) views.under.add(previous_);
    if (on.exact_fronts) views.over.add(exact_);
    if (geophones_) views.over.add(geophones_);
    views.over.add(rays_);
    if (highlight_) views.over.add(highlight_);
    return views;
}

const OverlayPictures& Lesson::view_overlays(double width, double height, bool* changed_out) {
    bool changed = false;
    const OverlayViews views = overlay_views(width, height, &changed);
    if (changed) {
        shown_.under = views.under.flattened();
        shown_.over = views.over.flattened();
    }
    if (changed_out) *changed_out = changed;
    return shown_;
}

PictureView Lesson::view_picture(bool axes, double width, double height) {
    const OverlayViews o = overlay_views(width, height);
    PictureView lesson = compose_view(picture(), o.under, o.over);
    if (!axes) return lesson;
    PictureView scales;
    scales.set_frame_of(lesson);
    scales.add(scales.keep(axes_for_picture(lesson, width, height, texts_.axes)));
    return compose_view(lesson, scales, PictureView());
}

void Lesson::set_highlighted_ray(std::optional<std::size_t> ray) { highlighted_ = ray; }

std::optional<std::size_t> Lesson::ray_at(double x, double y, double width, double height, double within_px) const {
    if (picture().empty()) return std::nullopt;
    return ray_near(state(), picture(), width, height, x, y, within_px);
}

LegendSize Lesson::legend_size(LegendRows rows) const {
    return diathlasi::legend_size(texts_.legend, std::string(), rows);
}

Picture Lesson::legend_picture(LegendRows rows) const { return legend_panel(texts_.legend, std::string(), rows); }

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

void Lesson::set_survey(std::optional<SurveySettings> survey) {
    const bool other_geophones = !survey || !survey_ || survey->count != survey_->count ||
                                 survey->positions != survey_->positions;
    survey_ = std::move(survey);
    if (other_geophones) survey_picks_.reset();
}

void Lesson::set_survey_picks(std::optional<std::vector<std::optional<double>>> picks) {
    survey_picks_ = std::move(picks);
}

void Lesson::set_survey_pick(std::size_t geophone, std::optional<double> t, double view_width, double view_height) {
    const auto s = survey(view_width, view_height);
    if (!s || geophone >= s->geophones.size()) return;
    // From the picks as they stand, the automatic ones if the class has made none.
    std::vector<std::optional<double>> picks = s->picks;
    picks.resize(s->geophones.size());
    picks[geophone] = t;
    survey_picks_ = std::move(picks);
}

RecordPress Lesson::press_record_section(double px, double py, PressButton button, double width, double height,
                                         double view_width, double view_height) {
    const auto s = survey(view_width, view_height);
    if (!s) return {};
    const RecordPress press = record_press(*s, record_layout(*s, width, height), px, py, button, kRecordReachPx);
    if (press.kind == RecordPress::Kind::Pick) set_survey_pick(press.geophone, press.t, view_width, view_height);
    if (press.kind == RecordPress::Kind::Remove) set_survey_pick(press.geophone, std::nullopt, view_width, view_height);
    return press;
}

void Lesson::drag_record_pick(std::size_t geophone, double py, double width, double height, double view_width,
                              double view_height) {
    const auto s = survey(view_width, view_height);
    if (!s) return;
    set_survey_pick(geophone, record_time_at(record_layout(*s, width, height), py), view_width, view_height);
}

void Lesson::read_survey_picks(double view_width, double view_height) {
    survey_picks_.reset();
    if (const auto s = survey(view_width, view_height)) survey_picks_ = s->picks;
}

void Lesson::clear_survey_picks(double view_width, double view_height) {
    const auto s = survey(view_width, view_height);
    if (s) survey_picks_ = std::vector<std::optional<double>>(s->geophones.size());
}

std::optional<Survey> Lesson::survey(double view_width, double view_height) const {
    if (!survey_) return std::nullopt;
    const auto [x_from, x_to] = travel_time_range(picture(), view_width, view_height);
    return run_survey(state(), *survey_, x_from, x_to, survey_picks_ ? &*survey_picks_ : nullptr);
}

std::string Lesson::survey_member(double view_width, double view_height) const {
    const auto s = survey(view_width, view_height);
    return s ? survey_json_member(*s, texts_.survey) : std::string();
}

Picture Lesson::survey_travel_time_picture(const std::optional<Survey>& survey, double width, double height,
                                           double view_width, double view_height, std::optional<double> truth) const {
    const auto [x_from, x_to] = travel_time_range(picture(), view_width, view_height);
    PlotSurface plot;
    draw_travel_times_with_survey(plot, travel_time_data(state(), x_from, x_to), survey, state().source_x,
                                  state().source_y, width, height, texts_.travel_times, texts_.survey, truth);
    return plot.picture();
}

std::string Lesson::settings_line() const {
    return diathlasi::settings_line(settings_, state().rays_degrees, texts_.settings_line);
}

}  // namespace diathlasi
