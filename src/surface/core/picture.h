#pragma once
// The display list of the plot area: every drawing operation since the last
// clear, in order, with the drawing state it was made with. The plot widget
// paints it, the exporters render it and the tests read it.

#include <cstdint>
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

// Coordinates are in the plot's user units, narrowed to single precision as
// they are handed to the plot area. Kept small and trivially copyable: a
// picture holds thousands of these.
struct DrawOp {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float font_size = 0;         // Text: points, 0 for the default size
    std::uint32_t text = 0;      // Text: index into Picture::texts()
    Rgb color;                   // ignored when !has_color
    OpKind kind = OpKind::Point;
    bool has_color = true;       // false: the foreground colour
    std::uint8_t width = 1;      // line width / dot size, device-independent pixels
    LineStyle style = LineStyle::Solid;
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

    void clear() {
        ops_.clear();
        texts_.clear();
    }
    void set_scale(const Scale& s) { scale_ = s; }
    void add(const DrawOp& op) { ops_.push_back(op); }
    void add_text(DrawOp op, std::string text) {
        op.text = static_cast<std::uint32_t>(texts_.size());
        texts_.push_back(std::move(text));
        ops_.push_back(op);
    }
    void reserve(std::size_t n) { ops_.reserve(n); }

private:
    std::vector<DrawOp> ops_;
    std::vector<std::string> texts_;
    Scale scale_;
};

}  // namespace diathlasi
