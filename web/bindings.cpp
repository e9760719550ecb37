// The page's way into the lesson: plain C functions over one Lesson. A
// picture is handed over as a flat array of numbers the page draws from
// (15 a operation) and its texts as one string; the page never parses JSON
// to draw.

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "model/lesson.h"
#include "model/limits.h"
#include "model/palette.h"
#include "model/ray_labels.h"
#include "model/survey.h"
#include "model/survey_picture.h"
#include "surface/core/draw_plan.h"
#include "surface/core/format.h"
#include "surface/core/one_line.h"
#include "surface/core/picture_json.h"
#include "surface/core/replay.h"
#include "surface/core/view_mapping.h"

using namespace diathlasi;

namespace {

Lesson& lesson() {
    static Lesson l;
    return l;
}

// The pictures the page holds, by slot: 0 the plot, 1 the key, 2 the
// travel-time curve, 3 a frame of the replay, 4 the survey's record section.
constexpr int kSlots = 5;
Picture pictures[kSlots];
std::vector<float> flat;
std::string text;
double mapping[4];
std::vector<int> frames;

LessonTexts& pending_texts() {
    static LessonTexts t;
    return t;
}

Picture& slot(int n) { return pictures[n >= 0 && n < kSlots ? n : 0]; }

// The page's switches: the bits 1 scales, 2 exact fronts, 4 the faint
// picture; a thickness above 0 shows the thin layers and the rays through them.
LessonOverlays overlays_of(int switches, double thickness) {
    LessonOverlays on;
    on.exact_fronts = (switches & 2) != 0;
    on.previous = (switches & 4) != 0;
    if (thickness > 0) on.layer_thickness = thickness;
    return on;
}

std::optional<double> layers_of(double thickness) {
    return thickness > 0 ? std::optional<double>(thickness) : std::nullopt;
}

}  // namespace

extern "C" {

// The lesson's words, handed over one by one from the page's catalogue
// (false for a name no text has), then put to use together.
EMSCRIPTEN_KEEPALIVE int lesson_set_text(const char* name, const char* words) {
    return set_lesson_text(pending_texts(), name, words) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void lesson_use_texts() { lesson().set_texts(pending_texts()); }

// The text the lesson uses under `name`, empty for a name no text has.
EMSCRIPTEN_KEEPALIVE const char* lesson_text(const char* name) {
    LessonTexts texts = lesson().texts();
    text.clear();
    for_each_lesson_text(texts, [&](std::string_view n, std::string& field) {
        if (n == name) text = field;
    });
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE void lesson_start(int gradient, int zoom) {
    lesson().start(Settings{static_cast<std::int16_t>(gradient), static_cast<std::int16_t>(zoom)});
}

EMSCRIPTEN_KEEPALIVE void lesson_rezoom(int zoom) { lesson().rezoom(static_cast<std::int16_t>(zoom)); }

// Empty when the reply was taken (or blank), else the message to show.
EMSCRIPTEN_KEEPALIVE const char* lesson_new_angle(const char* reply) {
    text = lesson().new_angle(reply);
    return text.c_str();
}

// The ray picked out in the table or on the plot, drawn heavier (-1: none).
EMSCRIPTEN_KEEPALIVE void lesson_set_highlighted_ray(int ray) {
    lesson().set_highlighted_ray(ray >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(ray)) : std::nullopt);
}
EMSCRIPTEN_KEEPALIVE int lesson_highlighted_ray() {
    const auto ray = lesson().highlighted_ray();
    return ray ? static_cast<int>(*ray) : -1;
}
// The ray that passes within `within` pixels of the pixel (x, y) of a plot
// of width x height pixels, as a click there picks it (-1: none).
EMSCRIPTEN_KEEPALIVE int lesson_ray_at(double x, double y, double width, double height, double within) {
    const ViewMapping view = ViewMapping::of(lesson().picture(), width, height);
    const auto ray = lesson().ray_at(view.x_at(x), view.y_at(y), width, height, within);
    return ray ? static_cast<int>(*ray) : -1;
}

EMSCRIPTEN_KEEPALIVE int lesson_ray_count() { return static_cast<int>(lesson().model().state().rays_degrees.size()); }

EMSCRIPTEN_KEEPALIVE void lesson_keep_previous() { lesson().keep_as_previous(); }

// The gradient slider moved to `gradient` at `seconds` (the page's clock):
// 1 when this began a new change and the picture so far became the faint
// one, 0 within a drag or a quick series of steps. The page then runs the
// lesson afresh at the new gradient.
EMSCRIPTEN_KEEPALIVE int lesson_note_gradient_change(int gradient, double seconds) {
    return lesson().note_gradient_change(static_cast<std::int16_t>(gradient), seconds) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void lesson_set_gradient_dragging(int dragging) { lesson().set_gradient_dragging(dragging != 0); }

// The faint picture of the same lesson run at another gradient first: the
// steps each ended by U+001F, "a" and a reply or "z" and a zoom.
EMSCRIPTEN_KEEPALIVE void lesson_previous_run(int gradient, int zoom, const char* steps) {
    std::vector<LessonStep> list;
    std::string all = steps;
    for (std::size_t from = 0, end; (end = all.find('\x1f', from)) != std::string::npos; from = end + 1) {
        const std::string step = all.substr(from, end - from);
        if (step.empty()) continue;
        LessonStep s;
        if (step[0] == 'a') {
            s.reply = step.substr(1);
        } else if (step[0] == 'z') {
            const int zoom = std::atoi(step.c_str() + 1);
            if (zoom < kZoomSettingMin || zoom > kZoomSettingMax) continue;
            s.zoom = static_cast<std::int16_t>(zoom);
        } else {
            continue;
        }
        list.push_back(s);
    }
    lesson().keep_as_previous(Settings{static_cast<std::int16_t>(gradient), static_cast<std::int16_t>(zoom)}, list);
}
// The gradient setting of the faint picture, or -1000 while there is none.
EMSCRIPTEN_KEEPALIVE int lesson_previous_gradient() { return lesson().previous_gradient().value_or(-1000); }

EMSCRIPTEN_KEEPALIVE double lesson_source_x() { return lesson().model().state().source_x; }
EMSCRIPTEN_KEEPALIVE double lesson_source_y() { return lesson().model().state().source_y; }
EMSCRIPTEN_KEEPALIVE double lesson_wave_speed(double y) { return lesson().model().state().wave_speed(y); }
EMSCRIPTEN_KEEPALIVE double lesson_surface_level() { return lesson().model().state().surface_level; }
// The height the lesson's picture shows on width x height pixels, in plot units.
EMSCRIPTEN_KEEPALIVE double lesson_view_height(double width, double height) {
    return std::fabs(ViewMapping::of(lesson().picture(), width, height).height());
}
EMSCRIPTEN_KEEPALIVE double lesson_gradient_value() { return lesson().settings().gradient_value(); }

EMSCRIPTEN_KEEPALIVE const char* format_value(double value, const char* pattern) {
    text = format_number(value, pattern);
    return text.c_str();
}

// An angle as the table of rays and the rays' labels write it.
EMSCRIPTEN_KEEPALIVE const char* given_angle(double degrees) {
    text = given_angle_text(degrees);
    return text.c_str();
}

// The size in pixels the plot's picture (slot 0) was last composed for.
double view_width = 0, view_height = 0;
// While a mystery is hidden, the plot shows none of what tells its gradient.
bool mystery_hidden = false;
EMSCRIPTEN_KEEPALIVE void set_mystery_hidden(int hidden) { mystery_hidden = hidden != 0; }

EMSCRIPTEN_KEEPALIVE void compose_view(int switches, double thickness, double width, double height) {
    lesson().set_overlays(overlays_of(switches, thickness));
    slot(0) = lesson().view_picture((switches & 1) != 0, width, height).flattened();
    if (mystery_hidden) {
        LayerSet shown = LayerSet::all();
        for (const Layer layer :
             {Layer::Fronts, Layer::Rays, Layer::Labels, Layer::MediumLayers, Layer::LayeredRays, Layer::ExactFronts,
              Layer::Previous, Layer::RayCompletion, Layer::NoSpeed, Layer::RayLabels, Layer::RayHighlight})
            shown = shown.without(layer);
        slot(0) = picture_of_layers(slot(0), shown);
    }
    view_width = width;
    view_height = height;
}

// The thin layers' slider: its thickness at a position for a view of
// view_units x view_pixels high, and the other way; the thickness as written.
EMSCRIPTEN_KEEPALIVE double layer_thickness_at(int position, double view_units, double view_pixels) {
    return thickness_at(position, view_units, view_pixels);
}
EMSCRIPTEN_KEEPALIVE int layer_position_of(double thickness, double view_units, double view_pixels) {
    return position_of_thickness(thickness, view_units, view_pixels);
}
EMSCRIPTEN_KEEPALIVE const char* layer_thickness_text(double thickness) {
    text = thickness_text(thickness);
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE void compose_lesson() { slot(0) = lesson().picture(); }

// The key, with a row for each mark and overlay the plot's picture (slot 0) shows.
LegendRows legend_rows;
EMSCRIPTEN_KEEPALIVE void compose_legend() {
    legend_rows = legend_rows_in(slot(0), view_width, view_height);
    slot(1) = lesson().legend_picture(legend_rows);
}
EMSCRIPTEN_KEEPALIVE double legend_width() { return lesson().legend_size(legend_rows).width; }
EMSCRIPTEN_KEEPALIVE double legend_height() { return lesson().legend_size(legend_rows).height; }

// The survey's truth shown beside its estimate once a mystery is revealed;
// nothing before.
std::optional<double> survey_truth;

// The estimate in one line, or why there is none, as last composed.
std::string fit_line;

// What lies beside the plot and follows the lesson: the travel-time curve
// on width x height pixels (slot 2) and, while the survey is on, its record
// section on record_width x record_height (slot 4) and its estimate in one
// line, all from one run of the survey.
EMSCRIPTEN_KEEPALIVE void compose_beside(double width, double height, double record_width, double record_height) {
    const auto survey = lesson().survey(view_width, view_height);
    slot(2) = survey ? lesson().survey_travel_time_picture(survey, width, height, view_width, view_height, survey_truth)
                     : lesson().travel_time_picture(width, height, view_width, view_height);
    slot(4) = survey ? record_section_picture(*survey, record_width, record_height, lesson().texts().survey)
                     : Picture();
    fit_line = survey ? fit_text(survey->fit, lesson().texts().survey) : std::string();
}

// The survey: off with a count of 0; otherwise `count` geophones evenly
// across the view, or at `positions` (numbers separated by commas) when
// they are given, with noise of `level` from `seed`. The picks are the
// automatic ones until the page sets its own.
EMSCRIPTEN_KEEPALIVE void lesson_set_survey(int count, const char* positions, double level, double seed) {
    if (count <= 0) {
        lesson().set_survey(std::nullopt);
        return;
    }
    SurveySettings s;
    s.count = count;
    const std::string list = positions;
    if (!list.empty()) {
        std::vector<double> xs;
        for (std::size_t from = 0;;) {
            const std::size_t comma = list.find(',', from);
            xs.push_back(std::strtod(list.substr(from, comma - from).c_str(), nullptr));
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
        s.count = static_cast<int>(xs.size());
        s.positions = std::move(xs);
    }
    s.noise = level;
    s.seed = static_cast<std::uint64_t>(seed);
    lesson().set_survey(s);
}

// Whether the surface speed is fitted too («και η ταχύτητα στην επιφάνεια v₀»).
EMSCRIPTEN_KEEPALIVE void survey_set_fit_v0(int on) {
    if (auto s = lesson().survey_settings()) {
        s->fit_v0 = on != 0;
        lesson().set_survey(s);
    }
}

// A press of the pointer at (px, py) on the record section drawn on width x
// height pixels, as the window takes it (button 0 the left, 2 the right or a
// long press): the geophone whose pick it put, which a drag then moves
// (survey_drag_pick); -2 when it removed a pick, -1 when it took hold of
// nothing.
EMSCRIPTEN_KEEPALIVE int survey_press(double px, double py, int button, double width, double height) {
    const RecordPress press = lesson().press_record_section(
        px, py, button == 2 ? PressButton::Right : PressButton::Left, width, height, view_width, view_height);
    switch (press.kind) {
        case RecordPress::Kind::Pick: return static_cast<int>(press.geophone);
        case RecordPress::Kind::Remove: return -2;
        case RecordPress::Kind::Nothing: break;
    }
    return -1;
}
EMSCRIPTEN_KEEPALIVE void survey_drag_pick(int geophone, double py, double width, double height) {
    if (geophone >= 0)
        lesson().drag_record_pick(static_cast<std::size_t>(geophone), py, width, height, view_width, view_height);
}
// Where the record section drawn on width x height pixels shows time t on
// the trace of `geophone` (its column, the time's row), as the window's
// pick_point: for the tests.
double record_point[2];
EMSCRIPTEN_KEEPALIVE const double* survey_record_point(int geophone, double t, double width, double height) {
    record_point[0] = record_point[1] = -1;
    const auto survey = lesson().survey(view_width, view_height);
    if (!survey || geophone < 0 || static_cast<std::size_t>(geophone) >= survey->geophones.size()) return record_point;
    const RecordLayout l = record_layout(*survey, width, height);
    record_point[0] = l.px_of_x(survey->geophones[static_cast<std::size_t>(geophone)]);
    record_point[1] = l.px_of_t(t);
    return record_point;
}

// «Αυτόματη ανάγνωση», and the picks taken away.
EMSCRIPTEN_KEEPALIVE void survey_read_picks() { lesson().read_survey_picks(view_width, view_height); }
EMSCRIPTEN_KEEPALIVE void survey_clear_picks() { lesson().clear_survey_picks(view_width, view_height); }

// The survey of the plot's view as the JSON export's member has it.
EMSCRIPTEN_KEEPALIVE const char* survey_json() {
    text = lesson().survey_member(view_width, view_height);
    return text.c_str();
}

// The estimate composed last by compose_beside; empty without a survey.
EMSCRIPTEN_KEEPALIVE const char* survey_fit_text() { return fit_line.c_str(); }

// The gradient setting of a mystery's code, or -1000 for no code.
EMSCRIPTEN_KEEPALIVE int mystery_gradient(const char* code) { return read_mystery_code(code).value_or(-1000); }
EMSCRIPTEN_KEEPALIVE const char* mystery_code_of(int gradient, int nonce) {
    text = mystery_code(gradient, static_cast<std::uint16_t>(nonce));
    return text.c_str();
}
EMSCRIPTEN_KEEPALIVE void survey_reveal(int shown) {
    survey_truth = shown ? std::optional<double>(lesson().settings().gradient_value()) : std::nullopt;
}

// The steps a replay of the plot's picture goes through; frame_steps()
// points at them.
EMSCRIPTEN_KEEPALIVE int replay_frame_count() {
    frames = replay_frames(slot(0));
    return static_cast<int>(frames.size());
}
EMSCRIPTEN_KEEPALIVE const int* frame_steps() { return frames.data(); }

EMSCRIPTEN_KEEPALIVE void compose_frame(int last_step) { slot(3) = picture_up_to(slot(0), last_step); }

EMSCRIPTEN_KEEPALIVE int picture_size(int n) { return static_cast<int>(slot(n).size()); }

// kind, layer, step, x1, y1, x2, y2, r, g, b, has_color, width, style, font size, text
EMSCRIPTEN_KEEPALIVE const float* picture_ops(int n) {
    const Picture& p = slot(n);
    flat.resize(p.size() * 15);
    float* f = flat.data();
    for (const DrawOp& op : p.ops()) {
        f[0] = static_cast<float>(op.kind);
        f[1] = static_cast<float>(op.layer);
        f[2] = static_cast<float>(op.step);
        f[3] = op.x1;
        f[4] = op.y1;
        f[5] = op.x2;
        f[6] = op.y2;
        f[7] = op.color.r;
        f[8] = op.color.g;
        f[9] = op.color.b;
        f[10] = op.has_color ? 1.0f : 0.0f;
        f[11] = op.width;
        f[12] = static_cast<float>(op.style);
        f[13] = op.font_size;
        f[14] = static_cast<float>(op.text);
        f += 15;
    }
    return flat.data();
}

// The texts, each ended by the unit separator U+001F.
EMSCRIPTEN_KEEPALIVE const char* picture_texts(int n) {
    text.clear();
    for (const std::string& t : slot(n).texts()) {
        text += t;
        text += '\x1f';
    }
    return text.c_str();
}

// Where the picture's units land on width x height pixels: left, top and
// pixels per unit across and down.
EMSCRIPTEN_KEEPALIVE const double* picture_mapping(int n, double width, double height) {
    const ViewMapping m = ViewMapping::of(slot(n), width, height);
    mapping[0] = m.left();
    mapping[1] = m.top();
    mapping[2] = width / m.width();
    mapping[3] = height / m.height();
    return mapping;
}

EMSCRIPTEN_KEEPALIVE const char* picture_json(int n) {
    text = picture_to_json(slot(n));
    return text.c_str();
}

// With a thickness above 0, where each ray comes out through the layers too.
EMSCRIPTEN_KEEPALIVE const char* ray_facts_json(double thickness) {
    text = lesson().ray_facts_json(layers_of(thickness));
    return text.c_str();
}

// The plot's picture with the facts of its rays, as the desktop's JSON
// export writes them.
EMSCRIPTEN_KEEPALIVE const char* picture_json_with_facts(double thickness) {
    std::string members = lesson().ray_facts_member(layers_of(thickness));
    const std::string survey = lesson().survey_member(view_width, view_height);
    if (!survey.empty()) members += ",\n" + survey;
    text = picture_to_json(slot(0), members);
    return text.c_str();
}

// What a lesson accepts (the gradient and zoom settings, the new rays, the
// layers' thickness), as one JSON object.
EMSCRIPTEN_KEEPALIVE const char* lesson_limits_json() {
    text = limits_json();
    return text.c_str();
}

// A value from the address as a one-line message quotes it, as the command
// line quotes its options' values.
EMSCRIPTEN_KEEPALIVE const char* one_line_text(const char* value) {
    text = one_line_value(value);
    return text.c_str();
}

}  // extern "C"

// ---------------------------------------------------------------------------
// The drawing plan for the page's canvas: what a picture becomes on its
// pixels, decided by the same rules as the desktop's, handed over as a flat
// array of primitives the canvas draws as they come.

namespace {

// The page's letters, measured by its canvas (canvas_backend.js sets these).
EM_JS(double, page_text_width, (const char* text, double px), { return Module.pageTextWidth(UTF8ToString(text), px); });
EM_JS(double, page_text_height, (double px), { return Module.pageTextHeight(px); });

// The page's texts are in the desktop's default size unless they give their
// own, at 96 pixels to the inch.
constexpr double kPageDefaultPoints = 9;
double page_font_pixels(float points, double factor) {
    return (points > 0 ? points : kPageDefaultPoints) * 96.0 / 72.0 * factor;
}

class PageTextMeasure : public TextMeasure {
public:
    explicit PageTextMeasure(double ratio) : ratio_(ratio) {}
    // In the target's units: the canvas measures in device pixels.
    PlanRect text_box(const std::string& text, float points, double factor, PlanPoint at) const override {
        const double px = page_font_pixels(points, factor) * ratio_;
        return {at.x, at.y, page_text_width(text.c_str(), px) / ratio_, page_text_height(px) / ratio_};
    }

private:
    double ratio_;
};

// The palette the page paints in, as the window's plot does: the lesson's
// own colours, or the contrast palette's.
Palette page_palette = Palette::Lesson;

// kind, then four numbers of place, the line's width and style, the colour
// (r, g, b, foreground), the text's index and its size in device pixels.
// Kinds: 0 the background, 1 a filled rectangle, 2 a dot (centre, diameter),
// 3 a segment, 4 a text (its top-left corner).
constexpr int kPrimitiveStride = 13;

class FlatSink : public PrimitiveSink {
public:
    FlatSink(std::vector<double>& out, std::string& texts, double ratio) : out_(out), texts_(texts), ratio_(ratio) {}
    void background(const PlanRect& t, const PlanRect&) override { add(0, t.x, t.y, t.w, t.h, 0, 0, {}); }
    void fill(const PlanRect& r, PlanColor c) override { add(1, r.x, r.y, r.w, r.h, 0, 0, c); }
    void dot(PlanPoint p, double diameter, PlanColor c) override { add(2, p.x, p.y, diameter, 0, 0, 0, c); }
    void segment(PlanPoint a, PlanPoint b, double width, LineStyle style, PlanColor c) override {
        add(3, a.x, a.y, b.x, b.y, width, static_cast<double>(style), c);
    }
    void text(PlanPoint at, const std::string& text, float points, double factor, PlanColor c) override {
        add(4, at.x, at.y, 0, 0, 0, 0, c);
        out_[out_.size() - 2] = count_++;
        out_[out_.size() - 1] = page_font_pixels(points, factor) * ratio_;
        texts_ += text;
        texts_ += '\x1f';
    }

private:
    void add(int kind, double a, double b, double c, double d, double width, double style, PlanColor color) {
        if (!color.foreground) color.rgb = palette_color(page_palette, color.rgb);
        out_.insert(out_.end(), {static_cast<double>(kind), a, b, c, d, width, style, static_cast<double>(color.rgb.r),
                                 static_cast<double>(color.rgb.g), static_cast<double>(color.rgb.b),
                                 color.foreground ? 1.0 : 0.0, 0, 0});
    }
    std::vector<double>& out_;
    std::string& texts_;
    double ratio_;
    double count_ = 0;
};

std::vector<double> primitives;
std::string primitive_texts;

}  // namespace

extern "C" {

// The palette by its name ("lesson", "contrast"); false for a name none has.
EMSCRIPTEN_KEEPALIVE int set_palette(const char* name) {
    const auto palette = palette_named(name);
    if (palette) page_palette = *palette;
    return palette ? 1 : 0;
}

// Plans the picture of slot `n` on a canvas of width x height CSS pixels at
// `ratio` device pixels each; returns the number of primitives.
EMSCRIPTEN_KEEPALIVE int plan_picture_primitives(int n, double width, double height, double ratio) {
    primitives.clear();
    primitive_texts.clear();
    PlanOptions options;
    options.ratio = ratio;
    FlatSink sink(primitives, primitive_texts, ratio);
    plan_picture(slot(n), 0, PlanRect{0, 0, width, height}, options, PageTextMeasure(ratio), sink);
    return static_cast<int>(primitives.size() / kPrimitiveStride);
}
EMSCRIPTEN_KEEPALIVE const double* planned_primitives() { return primitives.data(); }
// The texts of the primitives, each ended by U+001F.
EMSCRIPTEN_KEEPALIVE const char* planned_texts() { return primitive_texts.c_str(); }

}  // extern "C"
