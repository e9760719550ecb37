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
    under_ = std::move(under);
    over_ = std::move(over);
    if (grown) return Change::Grown;
    fresh_ = true;
    return Change::Replaced;
}

const Picture& OverlaidPicture::with(const Picture& lesson) {
    if (fresh_ || lesson.generation() != lesson_generation_ || lesson.size() < lesson_ops_ ||
        !(lesson.scale() == composed_.scale())) {
        // As compose_picture puts them; a clear, so that the generation tells.
        composed_.clear();
        compose_picture_into(composed_, lesson, under_, over_);
        fresh_ = false;
        lesson_generation_ = lesson.generation();
        lesson_ops_ = lesson.size();
        over_ops_ = over_.size();
        return composed_;
    }
    for (; lesson_ops_ < lesson.size(); ++lesson_ops_) composed_.add_from(lesson, lesson.ops()[lesson_ops_]);
    for (; over_ops_ < over_.size(); ++over_ops_) composed_.add_from(over_, over_.ops()[over_ops_]);
    return composed_;
}

}  // namespace diathlasi
