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

// Where in the lesson an operation belongs, for replaying the picture step
// by step: the medium, then each step of the fronts, then the rays.
inline constexpr int kGroupBackground = -1;
inline constexpr int kGroupRays = 1000;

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
        const int group = current_group();
        marks_.clear();
        marks_.push_back({0, group});
        ++generation_;
    }

    // Operations added from now on belong to `group`.
    void set_group(int group) {
        if (marks_.back().group == group) return;
        if (marks_.back().first == ops_.size())
            marks_.back().group = group;
        else
            marks_.push_back({ops_.size(), group});
    }
    int current_group() const { return marks_.back().group; }
    // The group of the operation at `index`.
    int group_at(std::size_t index) const {
        std::size_t lo = 0, hi = marks_.size();  // the last mark starting at or before index
        while (hi - lo > 1) {
            const std::size_t mid = (lo + hi) / 2;
            (marks_[mid].first <= index ? lo : hi) = mid;
        }
        return marks_[lo].group;
    }
    // Where each run of operations of one group starts, in drawing order.
    struct GroupMark {
        std::size_t first;
        int group;
    };
    const std::vector<GroupMark>& group_marks() const { return marks_; }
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
    std::uint64_t generation_ = 0;
    std::vector<GroupMark> marks_{{0, kGroupBackground}};
};

}  // namespace diathlasi
