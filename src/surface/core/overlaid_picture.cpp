/*
 * Shows a lesson's picture and its overlays as one list of runs into those pictures, and rebuilds
 * that list only when more than growth at the ends has happened. set_overlays works out whether
 * the overlays grew or were replaced and passes the views to set_views, which drops the runs on a
 * replacement. runs() then either composes afresh or appends only what the lesson and over gained
 * since its last call, as counted by lesson_ops_ and over_ops_.
 */
#include "surface/core/overlaid_picture.h"

namespace diathlasi {

namespace {

// Compares every field except the text index, which points into each picture's own texts;
// starts_with compares the texts themselves.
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
    // Under must match the old one exactly, while over need only begin with the old one.
    // own_under_ is null after views were set, and that always counts as a replacement.
    const bool same_under = own_under_ && under.size() == own_under_->size() && starts_with(under, *own_under_);
    const bool grown = same_under && own_over_ && starts_with(over, *own_over_);
    // Same under and an over with the same operations: the runs stay valid, and the pictures
    // passed in are simply dropped.
    if (grown && over.size() == own_over_->size()) return Change::None;
    if (grown) {
        // Into the same picture: the runs composed so far point into it.
        *own_over_ = std::move(over);
    } else {
        // New objects, so the old pictures live on only through the views in under_ and over_
        // until set_views replaces those.
        own_under_ = std::make_shared<Picture>(std::move(under));
        own_over_ = std::make_shared<Picture>(std::move(over));
    }
    PictureView under_view, over_view;
    under_view.add(std::shared_ptr<const Picture>(own_under_));
    over_view.add(std::shared_ptr<const Picture>(own_over_));
    return set_views(std::move(under_view), std::move(over_view), grown ? Change::Grown : Change::Replaced);
}

OverlaidPicture::Change OverlaidPicture::set_overlays(PictureView under, PictureView over, Change change) {
    own_under_.reset();
    own_over_.reset();
    return set_views(std::move(under), std::move(over), change);
}

OverlaidPicture::Change OverlaidPicture::set_views(PictureView under, PictureView over, Change change) {
    // The runs point into the pictures of these: the new ones take their
    // place, and keep alive what the runs still show.
    under_ = std::move(under);
    over_ = std::move(over);
    if (change == Change::Replaced) {
        // The runs may point into pictures just let go of: none is read
        // before they are composed afresh.
        runs_.clear();
        size_ = 0;
        fresh_ = true;
    }
    return change;
}

void OverlaidPicture::add_run(const Picture& picture, std::size_t from, std::size_t to) {
    PictureView::append_run(runs_, size_, picture, from, to);
}

void OverlaidPicture::add_view(const PictureView& view, std::size_t skip) {
    for (const Run& run : view.runs()) {
        const std::size_t length = run.to - run.from;
        // Skips the first `skip` operations across runs: with runs of 3 and 4 operations and a
        // skip of 5, the first run is passed over and the second starts 2 operations in.
        if (skip >= length) {
            skip -= length;
            continue;
        }
        add_run(*run.picture, run.from + skip, run.to);
        skip = 0;
    }
}

const std::vector<OverlaidPicture::Run>& OverlaidPicture::runs(const Picture& lesson) {
    // Composes afresh when the lesson object, its clear count or its scale changed, or when the
    // lesson or over shrank. Anything else can only have grown at the end.
    if (fresh_ || &lesson != lesson_ || lesson.generation() != lesson_generation_ || lesson.size() < lesson_ops_ ||
        !(lesson.scale() == lesson_scale_) || over_.size() < over_ops_) {
        // As compose_picture puts them.
        runs_.clear();
        size_ = 0;
        const auto& ops = lesson.ops();
        std::size_t ground = 0;
        while (ground < ops.size() && is_ground(ops[ground].layer)) ++ground;
        add_run(lesson, 0, ground);
        add_view(under_, 0);
        add_run(lesson, ground, ops.size());
        add_view(over_, 0);
        ++generation_;
        fresh_ = false;
        lesson_ = &lesson;
        lesson_generation_ = lesson.generation();
        lesson_scale_ = lesson.scale();
        lesson_ops_ = lesson.size();
        over_ops_ = over_.size();
        return runs_;
    }
    // The lesson's new operations come first, then over's, in the order they were drawn.
    add_run(lesson, lesson_ops_, lesson.size());
    lesson_ops_ = lesson.size();
    add_view(over_, over_ops_);
    over_ops_ = over_.size();
    return runs_;
}

PictureView OverlaidPicture::view(const Picture& lesson) {
    PictureView out;
    out.set_frame_of(lesson);
    for (const Run& run : runs(lesson)) out.add(*run.picture, run.from, run.to);
    return out;
}

Picture OverlaidPicture::flattened(const Picture& lesson) { return view(lesson).flattened(); }

}  // namespace diathlasi
