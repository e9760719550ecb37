#include "surface/core/draw_plan.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "surface/core/picture_view.h"
#include "surface/core/view_mapping.h"

namespace diathlasi {

MarkScale MarkScale::presentation() {
    MarkScale marks;
    marks.line_width = 2.5;
    marks.point_size = 2;
    marks.text_size = 1.6;
    marks.box_size = 1.6;
    for (const LayerInfo& row : kLayers)
        if (row.presentation) marks.layers = marks.layers.with(row.layer);
    return marks;
}

bool PlanRect::contains(PlanPoint p) const {
    double l = x, r = x;
    if (w < 0)
        l += w;
    else
        r += w;
    if (l == r || p.x < l || p.x > r) return false;
    double t = y, b = y;
    if (h < 0)
        t += h;
    else
        b += h;
    return t != b && p.y >= t && p.y <= b;
}

PlanRect PlanRect::normalized() const {
    PlanRect r = *this;
    if (r.w < 0) {
        r.x += r.w;
        r.w = -r.w;
    }
    if (r.h < 0) {
        r.y += r.h;
        r.h = -r.h;
    }
    return r;
}

namespace {

// The edges of a rectangle along one axis, lower first.
void span(double at, double extent, double& lo, double& hi) {
    lo = hi = at;
    if (extent < 0)
        lo += extent;
    else
        hi += extent;
}

}  // namespace

PlanRect PlanRect::intersected(const PlanRect& r) const {
    double l1, r1, l2, r2, t1, b1, t2, b2;
    span(x, w, l1, r1);
    span(r.x, r.w, l2, r2);
    if (l1 == r1 || l2 == r2 || l1 >= r2 || l2 >= r1) return {};
    span(y, h, t1, b1);
    span(r.y, r.h, t2, b2);
    if (t1 == b1 || t2 == b2 || t1 >= b2 || t2 >= b1) return {};
    PlanRect out;
    out.x = std::max(l1, l2);
    out.w = std::min(r1, r2) - out.x;
    out.y = std::max(t1, t2);
    out.h = std::min(b1, b2) - out.y;
    return out;
}

PlanRect PlanRect::united(const PlanRect& r) const {
    if (is_null()) return r;
    if (r.is_null()) return *this;
    double l1, r1, l2, r2, t1, b1, t2, b2;
    span(x, w, l1, r1);
    span(r.x, r.w, l2, r2);
    span(y, h, t1, b1);
    span(r.y, r.h, t2, b2);
    const double left = std::min(l1, l2), right = std::max(r1, r2);
    const double top = std::min(t1, t2), bottom = std::max(b1, b2);
    return {left, top, right - left, bottom - top};
}

bool TextRoom::fits(const PlanRect& box) const {
    return std::none_of(shown_.begin(), shown_.end(),
                        [&box](const PlanRect& r) { return !r.intersected(box).is_empty(); });
}

void TextRoom::cover(const PlanRect& fill) {
    const PlanRect f = fill.normalized();
    if (f.is_empty()) return;
    std::vector<PlanRect> kept;
    kept.reserve(shown_.size());
    for (const PlanRect& r : shown_) {
        const PlanRect over = r.intersected(f);
        if (over.is_empty()) {
            kept.push_back(r);
            continue;
        }
        // What shows of r round the filled part: the bands above and below
        // it, then left and right of it between them.
        const PlanRect pieces[] = {
            {r.x, r.y, r.w, over.top() - r.y},
            {r.x, over.bottom(), r.w, r.bottom() - over.bottom()},
            {r.x, over.top(), over.left() - r.x, over.h},
            {over.right(), over.top(), r.right() - over.right(), over.h},
        };
        for (const PlanRect& piece : pieces)
            if (!piece.is_empty()) kept.push_back(piece);
    }
    shown_ = std::move(kept);
}

namespace {

// User units onto the target, as the view mapping lays them out.
struct Mapping {
    double ox, oy, sx, sy, left, top;
    Mapping(const PictureView& p, const PlanRect& r) : Mapping(ViewMapping(p.scale(), r.w, r.h, p.equal_units()), r) {}
    Mapping(const ViewMapping& v, const PlanRect& r)
        : ox(r.x), oy(r.y), sx(r.w / v.width()), sy(r.h / v.height()), left(v.left()), top(v.top()) {}
    PlanPoint operator()(float x, float y) const { return {ox + (x - left) * sx, oy + (y - top) * sy}; }
};

bool finite(PlanPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Liang-Barsky: clips the segment to `r`; false when nothing of it is inside.
// Keeps the rasteriser away from coordinates far beyond the visible area.
bool clip_segment(PlanPoint& a, PlanPoint& b, const PlanRect& r) {
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - r.left(), r.right() - a.x, a.y - r.top(), r.bottom() - a.y};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
        } else {
            const double t = q[k] / p[k];
            if (p[k] < 0) {
                if (t > t1) return false;
                t0 = std::max(t0, t);
            } else {
                if (t < t0) return false;
                t1 = std::min(t1, t);
            }
        }
    }
    const PlanPoint a0 = a;
    a = {a0.x + dx * t0, a0.y + dy * t0};
    b = {a0.x + dx * t1, a0.y + dy * t1};
    return true;
}

// The box that comes with a new launch angle erases the corner label of the
// angle before. The label's length depends on the number, so the box reaches
// over the whole of that label, however long, and not only over its own
// corners: the box of a short label after a long one leaves no digits behind.
bool erases_corner_label(const DrawOp& op) {
    return op.kind == OpKind::Box && op.layer == Layer::Labels && op.step == kNoStep;
}

class Planner {
public:
    Planner(const PictureView& view, const PlanRect& target, const PlanOptions& options, const TextMeasure& measure,
            PrimitiveSink& sink)
        : ops_(view), target_(target), options_(options), measure_(measure), sink_(&sink), map_(view, target),
          bounds_(target.adjusted(-kPlanMargin, -kPlanMargin, kPlanMargin, kPlanMargin)),
          room_(options.room ? *options.room : own_room_) {}

    // Where the picture starts with an opaque box (the medium) the background
    // leaves out what the box will cover anyway, less a pixel's margin.
    void background() {
        std::size_t first = 0;
        while (first < ops_.size() && !options_.shown.contains(ops_[first].layer)) ++first;
        PlanRect box, kept;
        if (first < ops_.size() && box_rect(ops_[first], box)) {
            const PlanRect inner = box.adjusted(1, 1, -1, -1).intersected(target_);
            if (!inner.is_empty()) kept = inner;
        }
        sink_->background(dev(target_), dev(kept));
    }

    // A large box that the boxes right after it cover wherever the target
    // shows it (the medium, shaded over as layers) is passed over: it would
    // change no pixel, and filling it would cost a whole plot's worth.
    void draw(std::size_t first) {
        const std::size_t end = std::min(options_.end, ops_.size());
        // Which texts the operations before `first` left on the device, as
        // drawing them would have: the same ones are left out either way.
        if (!options_.room && first > 0) {
            PrimitiveSink nothing;
            PrimitiveSink* const sink = sink_;
            sink_ = &nothing;
            for (std::size_t n = 0; n < std::min(first, end); ++n) draw_op(n);
            sink_ = sink;
        }
        for (std::size_t n = first; n < end; ++n) draw_op(n);
    }

private:
    void draw_op(std::size_t n) {
        const DrawOp& op = ops_[n];
        if (!options_.shown.contains(op.layer)) return;
        if (erases_corner_label(op))
            erase_corner(n);
        else if (op.kind != OpKind::Box || !covered_by_next_boxes(n))
            draw(op, n);
    }

    double ratio() const { return options_.ratio; }
    PlanRect dev(const PlanRect& r) const { return r.scaled(ratio()); }
    PlanPoint dev(PlanPoint p) const { return ratio() == 1 ? p : PlanPoint{p.x * ratio(), p.y * ratio()}; }
    PlanColor color_of(const DrawOp& op) const { return {op.color, !op.has_color}; }

    // The far corner of a box operation as painted, from its corners as mapped.
    PlanPoint box_corner(const DrawOp& op, PlanPoint a, PlanPoint b) const {
        const double factor = options_.marks.box_of(op.layer);
        return factor == 1 ? b : PlanPoint{a.x + (b.x - a.x) * factor, a.y + (b.y - a.y) * factor};
    }

    // The rectangle a box operation fills; false when it fills nothing.
    bool box_rect(const DrawOp& op, PlanRect& box) const {
        if (op.kind != OpKind::Box) return false;
        const PlanPoint a = map_(op.x1, op.y1), b = box_corner(op, a, map_(op.x2, op.y2));
        if (!finite(a) || !finite(b)) return false;
        box = PlanRect::of_corners(a, b).normalized().intersected(bounds_);
        return !box.is_empty();
    }

    // Whether the shown boxes that follow box `n` at once, each across all
    // of its visible width, cover its visible part from top to bottom. Boxes
    // are filled unsmoothed, their edges rounded to whole pixels the same
    // way, so edges that meet in user units meet in pixels.
    bool covered_by_next_boxes(std::size_t n) const {
        PlanRect box;
        if (!box_rect(ops_[n], box)) return false;
        box = box.intersected(target_);
        if (box.is_empty() || box.w * box.h < target_.w * target_.h / 4) return false;
        double covered_to = box.top();
        for (std::size_t k = n + 1; k < ops_.size(); ++k) {
            const DrawOp& op = ops_[k];
            if (!options_.shown.contains(op.layer)) continue;
            if (op.kind != OpKind::Box) return false;
            PlanRect next;
            if (!box_rect(op, next) || next.left() > box.left() || next.right() < box.right()) continue;
            if (next.top() <= covered_to && next.bottom() > covered_to) covered_to = next.bottom();
            if (covered_to >= box.bottom()) return true;
        }
        return false;
    }

    // The corner label before the box at `box`, where it was drawn; empty
    // when there is none since the last box. Hidden or not, drawn in this
    // pass or before it: the label is on the device either way.
    PlanRect erased_label_rect(std::size_t box) const {
        for (std::size_t k = box; k-- > 0;) {
            const DrawOp& op = ops_[k];
            if (op.layer != Layer::Labels || op.step != kNoStep) continue;
            if (op.kind == OpKind::Box) break;  // that box erased what came before it
            if (op.kind != OpKind::Text) continue;
            const PlanPoint p = map_(op.x1, op.y1);
            if (!finite(p)) break;
            return measure_.text_box(ops_.text_of(k), op.font_size, options_.marks.text_of(op.layer), p)
                .adjusted(-1, -1, 2, 2);
        }
        return {};
    }

    void erase_corner(std::size_t n) {
        PlanRect box;
        if (!box_rect(ops_[n], box)) box = PlanRect();
        const PlanRect label = erased_label_rect(n).intersected(bounds_);
        const PlanRect both = box.is_empty() ? label : label.is_empty() ? box : box.united(label);
        if (both.is_empty()) return;
        // The colour of the box as given: what it erases to.
        room_.cover(both);
        sink_->fill(dev(both), PlanColor{ops_[n].color, false});
    }

    // Operation `n`, which is `op`.
    void draw(const DrawOp& op, std::size_t n) {
        const PlanColor color = color_of(op);
        switch (op.kind) {
            case OpKind::Point: {
                const PlanPoint c = map_(op.x1, op.y1);
                if (!finite(c) || !bounds_.contains(c)) break;
                // The size of a point as painted: a point of a pixel or less
                // is the pixel it falls in.
                const double dot = op.width * options_.marks.point_of(op.layer);
                if (dot <= 1)
                    sink_->fill(dev(PlanRect{std::floor(c.x), std::floor(c.y), 1, 1}), color);
                else
                    sink_->dot(dev(c), dot * ratio(), color);
                break;
            }
            case OpKind::Line: {
                PlanPoint a = map_(op.x1, op.y1), b = map_(op.x2, op.y2);
                if (!finite(a) || !finite(b) || !clip_segment(a, b, bounds_)) break;
                sink_->segment(dev(a), dev(b), op.width * options_.marks.line_of(op.layer) * ratio(), op.style, color);
                break;
            }
            case OpKind::Box: {
                PlanRect box;
                if (box_rect(op, box)) {
                    room_.cover(box);
                    sink_->fill(dev(box), color);
                }
                break;
            }
            case OpKind::Text: {
                const PlanPoint p = map_(op.x1, op.y1);
                // A text may start outside and still reach into the area.
                if (!finite(p) || !target_.adjusted(-4000, -1000, 0, 0).contains(p)) break;
                const double factor = options_.marks.text_of(op.layer);
                const std::string& text = ops_.text_of(n);
                const PlanRect box = measure_.text_box(text, op.font_size, factor, p);
                // The key sets out its own lines, a little closer than the
                // boxes measured here; labels drawn later keep clear of them.
                if (op.layer != Layer::Legend && !room_.fits(box)) break;
                room_.take(box);
                sink_->text(dev(p), text, op.font_size, options_.marks.text_of(op.layer), color);
                break;
            }
        }
    }

    const ViewOps ops_;
    const PlanRect target_;
    const PlanOptions& options_;
    const TextMeasure& measure_;
    PrimitiveSink* sink_;
    const Mapping map_;
    const PlanRect bounds_;
    TextRoom own_room_;
    TextRoom& room_;
};

}  // namespace

void plan_picture(const PictureView& picture, std::size_t first, const PlanRect& target, const PlanOptions& options,
                  const TextMeasure& measure, PrimitiveSink& sink) {
    Planner planner(picture, target, options, measure, sink);
    if (options.background) planner.background();
    planner.draw(first);
}

}  // namespace diathlasi
