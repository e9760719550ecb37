#include "surface/core/overlaid_picture.h"

namespace diathlasi {

namespace {

bool same_op(const DrawOp& a, const DrawOp& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.font_size == b.font_size &&
           a.color == b.color && a.kind == b.kind && a.has_color == b.has_color && a.width == b.width &&
           a.style == b.style && a.layer == b.layer && a.step == b.step;
}

}  // namespace

bool starts_with(const Picture& whole, const Picture& head) {
    if (head.size() > whole.size() || !(head.scale() == whole.scale())) return false;
    for (std::size_t i = 0; i < head.size(); ++i) {
        const DrawOp& a = whole.ops()[i];
        const DrawOp& b = head.ops()[i];
        if (!same_op(a, b)) return false;
        if (a.kind == OpKind::Text && whole.text_of(a) != head.text_of(b)) return false;
    }
    return true;
}

OverlaidPicture::Change OverlaidPicture::set_overlays(Picture under, Picture over) {
    const bool same_under = under.size() == under_.size() && starts_with(under, under_);
    const bool grown = same_under && starts_with(over, over_);
    if (grown && over.size() == over_.size()) return Change::None;
    // The runs point into these: the new ones take their place.
    under_ = std::move(under);
    over_ = std::move(over);
    if (grown) return Change::Grown;
    fresh_ = true;
    return Change::Replaced;
}

void OverlaidPicture::add_run(const Picture& picture, std::size_t from, std::size_t to) {
    if (from >= to) return;
    size_ += to - from;
    // What follows the last run of the same picture at once joins it.
    if (!runs_.empty() && runs_.back().picture == &picture && runs_.back().to == from) {
        runs_.back().to = to;
        return;
    }
    runs_.push_back(Run{&picture, from, to});
}

const std::vector<OverlaidPicture::Run>& OverlaidPicture::runs(const Picture& lesson) {
    if (fresh_ || &lesson != lesson_ || lesson.generation() != lesson_generation_ || lesson.size() < lesson_ops_ ||
        !(lesson.scale() == lesson_scale_)) {
        // As compose_picture puts them.
        runs_.clear();
        size_ = 0;
        const auto& ops = lesson.ops();
        std::size_t ground = 0;
        while (ground < ops.size() && is_ground(ops[ground].layer)) ++ground;
        add_run(lesson, 0, ground);
        add_run(under_, 0, under_.size());
        add_run(lesson, ground, ops.size());
        add_run(over_, 0, over_.size());
        ++generation_;
        fresh_ = false;
        lesson_ = &lesson;
        lesson_generation_ = lesson.generation();
        lesson_scale_ = lesson.scale();
        lesson_ops_ = lesson.size();
        over_ops_ = over_.size();
        return runs_;
    }
    add_run(lesson, lesson_ops_, lesson.size());
    lesson_ops_ = lesson.size();
    add_run(over_, over_ops_, over_.size());
    over_ops_ = over_.size();
    return runs_;
}

Picture OverlaidPicture::flattened(const Picture& lesson) {
    Picture out;
    out.set_frame_of(lesson);
    out.reserve(size_);
    for (const Run& run : runs(lesson))
        for (std::size_t n = run.from; n < run.to; ++n) out.add_from(*run.picture, run.picture->ops()[n]);
    return out;
}

}  // namespace diathlasi
