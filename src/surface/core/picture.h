#pragma once
// The display list of the plot area: every drawing operation since the last
// clear, in order, with the drawing state it was made with. The plot widget
// paints it, the exporters render it and the tests read it.

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace diathlasi {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum class LineStyle : std::uint8_t { Solid = 0, Dashed = 1, Dotted = 2 };

enum class OpKind : std::uint8_t {
    Point,  // dot `width` pixels across at (x1, y1)
    Line,   // segment (x1, y1)-(x2, y2)
    Box,    // filled rectangle with corners (x1, y1) and (x2, y2)
    Text,   // text with its top-left corner at (x1, y1)
};

// What an operation shows. A layer can be hidden on screen or left out of an
// export without recomputing anything; the JSON form names it. New overlays
// get a layer of their own at the end, so the figures of these four never
// depend on them. Each layer has a row in kLayers below.
enum class Layer : std::uint8_t {
    Medium,         // the medium below the surface
    Fronts,         // the source mark, the front points and the front lines
    Rays,           // the traced rays and their exit lines
    Labels,         // step labels, the corner label and its box, the launch direction
    Axes,           // distance and depth scales, drawn over the medium, under the rest
    Legend,         // the key to the marks and the settings line of a handout
    MediumLayers,   // the medium shaded as thin layers of constant speed
    LayeredRays,    // rays traced through those layers by Snell's law
    ExactFronts,    // the exact wavefronts at the times of the march's steps
    Previous,       // the fronts and rays of the gradient before, faint
    TravelTimes,    // the travel-time curve, a picture of its own
    RayCompletion,  // the rest of each ray's path, where the tracer stops short of it
    NoSpeed,        // the region where the speed law gives no speed, shaded
    Geophones,      // the survey's geophones on the surface line
    Seismograms,    // the survey's record section, a picture of its own
    Picks,          // the first arrivals read off the record, on it and on the travel-time curve
    SurveyFit,      // the curve fitted to the picks and its estimate, on the travel-time curve
    RayLabels,      // each ray's launch angle, near where it ends in the view
    RayHighlight,   // the ray picked out in the table of rays or on the plot, drawn heavier
};

// Where a layer's operations lie in a view, from the bottom up.
enum class LayerPlace : std::uint8_t {
    Ground,  // paints the ground everything else is drawn on
    Under,   // over the ground, under the lesson's marks
    Marks,   // the lesson's own marks
    Over,    // on top of everything
    Apart,   // a picture of its own, never in the plot's
};

// What every part of the program needs to know of a layer.
struct LayerInfo {
    Layer layer;
    const char* name;  // in the JSON form
    LayerPlace place;
    // Belongs to the scene rather than to a moment of the lesson: a replay
    // shows it whole in every frame.
    bool backdrop;
    // An overlay: it has a row in the key, in the order of this table,
    // while a picture shows it.
    bool key_row;
    // Painted larger in presentation mode: the lesson's marks and the
    // physics drawn beside them, not what lays itself out for the view.
    bool presentation;
};

// One row a layer, in the order of the enum.
inline constexpr LayerInfo kLayers[] = {
    {Layer::Medium, "medium", LayerPlace::Ground, true, false, false},
    {Layer::Fronts, "fronts", LayerPlace::Marks, false, false, true},
    {Layer::Rays, "rays", LayerPlace::Marks, false, false, true},
    {Layer::Labels, "labels", LayerPlace::Marks, false, false, true},
    {Layer::Axes, "axes", LayerPlace::Under, true, false, false},
    {Layer::Legend, "legend", LayerPlace::Over, true, false, false},
    {Layer::MediumLayers, "layers", LayerPlace::Ground, true, true, false},
    {Layer::LayeredRays, "layered_rays", LayerPlace::Over, false, true, true},
    {Layer::ExactFronts, "exact_fronts", LayerPlace::Over, false, true, true},
    {Layer::Previous, "previous", LayerPlace::Under, true, true, true},
    {Layer::TravelTimes, "travel_times", LayerPlace::Apart, true, false, false},
    {Layer::RayCompletion, "ray_completion", LayerPlace::Marks, false, false, true},
    // Over the thin layers and the scales: they mean nothing where there is no speed.
    {Layer::NoSpeed, "no_speed", LayerPlace::Marks, true, false, false},
    {Layer::Geophones, "geophones", LayerPlace::Over, true, true, false},
    {Layer::Seismograms, "seismograms", LayerPlace::Apart, true, false, false},
    {Layer::Picks, "picks", LayerPlace::Apart, true, false, false},
    {Layer::SurveyFit, "survey_fit", LayerPlace::Apart, true, false, false},
    {Layer::RayLabels, "ray_labels", LayerPlace::Over, false, false, true},
    {Layer::RayHighlight, "ray_highlight", LayerPlace::Over, false, false, true},
};
inline constexpr int kLayerCount = static_cast<int>(std::size(kLayers));

constexpr bool layer_table_in_order() {
    for (int i = 0; i < kLayerCount; ++i)
        if (static_cast<int>(kLayers[i].layer) != i) return false;
    return true;
}
static_assert(layer_table_in_order(), "kLayers has one row a layer, in the order of the enum");

constexpr const LayerInfo& layer_info(Layer layer) { return kLayers[static_cast<int>(layer)]; }

// The name of a layer in the JSON form: "medium", "fronts", "rays", "labels", ...
constexpr const char* layer_name(Layer layer) { return layer_info(layer).name; }

// Layers that belong to the scene rather than to a moment of the lesson: a
// replay shows them in every frame.
constexpr bool is_backdrop(Layer layer) { return layer_info(layer).backdrop; }

// A set of layers, for showing or exporting some of them.
class LayerSet {
public:
    static constexpr LayerSet all() { return LayerSet((1u << kLayerCount) - 1); }
    static constexpr LayerSet none() { return LayerSet(0); }
    constexpr bool contains(Layer l) const { return (bits_ >> static_cast<unsigned>(l)) & 1u; }
    constexpr LayerSet with(Layer l) const { return LayerSet(bits_ | bit(l)); }
    constexpr LayerSet without(Layer l) const { return LayerSet(bits_ & ~bit(l)); }
    constexpr LayerSet set(Layer l, bool on) const { return on ? with(l) : without(l); }
    friend constexpr bool operator==(LayerSet, LayerSet) = default;

private:
    constexpr explicit LayerSet(std::uint32_t bits) : bits_(bits) {}
    static constexpr std::uint32_t bit(Layer l) { return 1u << static_cast<unsigned>(l); }
    std::uint32_t bits_;
};

// The step of the march an operation belongs to, for replaying the lesson
// step by step; kNoStep for what belongs to no step (the rays, the corner).
inline constexpr std::uint8_t kNoStep = 255;

// Coordinates are in the plot's user units, narrowed to single precision as
// they are handed to the plot area. Kept small and trivially copyable: a
// picture holds thousands of these.
struct DrawOp {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float font_size = 0;     // Text: points, 0 for the default size
    std::uint32_t text = 0;  // Text: index into Picture::texts()
    Rgb color;               // ignored when !has_color
    OpKind kind = OpKind::Point;
    bool has_color = true;   // false: the foreground colour
    std::uint8_t width = 1;  // line width / dot size, device-independent pixels
    LineStyle style = LineStyle::Solid;
    Layer layer = Layer::Medium;
    std::uint8_t step = kNoStep;
};

// The user scale of the plot area: (left, top) is the top-left corner,
// (left + width, top + height) the bottom-right one.
struct Scale {
    float left = 0, top = 0, width = 1, height = 1;
    float right() const { return left + width; }
    float bottom() const { return top + height; }
    friend bool operator==(const Scale&, const Scale&) = default;
};

class Picture {
public:
    const std::vector<DrawOp>& ops() const { return ops_; }
    const std::vector<std::string>& texts() const { return texts_; }
    const std::string& text_of(const DrawOp& op) const { return texts_.at(op.text); }
    // The scale in force when the operations were drawn.
    const Scale& scale() const { return scale_; }
    std::size_t size() const { return ops_.size(); }
    bool empty() const { return ops_.empty(); }
    // Counts the clears. Whoever keeps something drawn from the first n
    // operations knows by it whether those are still the same ones.
    std::uint64_t generation() const { return generation_; }

    // Erases the operations but keeps the room they took: the next picture
    // is about as large, and a lesson of many redraws then allocates nothing.
    void clear() {
        ops_.clear();
        texts_.clear();
        ++generation_;
    }

    void set_scale(const Scale& s) { scale_ = s; }
    // Whether one unit across must be as long as one unit down where the
    // picture is shown (true for the plot of the medium, where lengths and
    // angles are read off; false for a graph of two different quantities).
    bool equal_units() const { return equal_units_; }
    void set_equal_units(bool on) { equal_units_ = on; }
    // The scale and the units rule of another picture, for a picture made
    // from some of its operations.
    void set_frame_of(const Picture& other) {
        scale_ = other.scale_;
        equal_units_ = other.equal_units_;
    }
    void add(const DrawOp& op) { ops_.push_back(op); }
    void add_text(DrawOp op, std::string text) {
        op.text = static_cast<std::uint32_t>(texts_.size());
        texts_.push_back(std::move(text));
        ops_.push_back(op);
    }
    void reserve(std::size_t n) { ops_.reserve(n); }
    // Copies `op` from `from`, with its text.
    void add_from(const Picture& from, const DrawOp& op) {
        if (op.kind == OpKind::Text)
            add_text(op, from.text_of(op));
        else
            add(op);
    }

private:
    std::vector<DrawOp> ops_;
    std::vector<std::string> texts_;
    Scale scale_;
    std::uint64_t generation_ = 0;
    bool equal_units_ = true;
};

}  // namespace diathlasi

namespace diathlasi {

// The operations of `picture` in the layers of `shown`, in their order, with
// the picture's scale.
Picture picture_of_layers(const Picture& picture, LayerSet shown);

}  // namespace diathlasi

namespace diathlasi {

// The layers that `picture` has operations in.
LayerSet layers_in(const Picture& picture);

// The layers that paint the ground everything else is drawn on: the medium,
// and the thin layers shaded over it.
constexpr bool is_ground(Layer layer) { return layer_info(layer).place == LayerPlace::Ground; }

// One picture from a lesson's picture and overlays drawn for one view: the
// ground that opens `base` first (is_ground), then `under` (scales that the
// lesson's marks are drawn over), then the rest of `base`, then `over` (a
// key on top). The scale is the base's.
Picture compose_picture(const Picture& base, const Picture& under, const Picture& over);
// The same, added to `out` (cleared by the caller, who keeps its generation
// counting), which takes the base's frame.
void compose_picture_into(Picture& out, const Picture& base, const Picture& under, const Picture& over);

}  // namespace diathlasi
