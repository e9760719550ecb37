/*
 * Builds and reads views, where a view is a list of runs, each a range of operations in a picture
 * it points to, plus an operation count, a frame and the shared pictures it keeps alive. Every
 * addition goes through append_run, which drops empty ranges and merges a range that continues the
 * last run. ViewOps maps a view-wide index to its run with a table of run starts and caches the
 * last run found. As a result, an in-order walk searches only at run boundaries.
 */
#include "surface/core/picture_view.h"

#include <algorithm>

namespace diathlasi {

PictureView::PictureView(const Picture& picture) {
    set_frame_of(picture);
    add(picture);
}

void PictureView::append_run(std::vector<Run>& runs, std::size_t& size, const Picture& picture, std::size_t from,
                             std::size_t to) {
    if (from >= to) return;
    size += to - from;
    // What follows the last run of the same picture at once joins it.
    if (!runs.empty() && runs.back().picture == &picture && runs.back().to == from) {
        runs.back().to = to;
        return;
    }
    runs.push_back(Run{&picture, from, to});
}

void PictureView::add(const Picture& picture, std::size_t from, std::size_t to) {
    // `to` is clamped to the picture's size at the time of the call, so operations added to the
    // picture later are not shown; a `from` past the end adds nothing.
    append_run(runs_, size_, picture, from, std::min(to, picture.size()));
}

void PictureView::add(std::shared_ptr<const Picture> picture) {
    if (!picture) return;
    add(*picture);
    // Each picture is kept once, however often it is added.
    if (std::find(kept_.begin(), kept_.end(), picture) == kept_.end()) kept_.push_back(std::move(picture));
}

void PictureView::add(const PictureView& view) {
    // Runs are re-added one by one, so the first can merge with this view's last run.
    for (const Run& run : view.runs_) add(*run.picture, run.from, run.to);
    keep_what(view);
}

void PictureView::keep_what(const PictureView& view) {
    for (const auto& kept : view.kept_)
        if (std::find(kept_.begin(), kept_.end(), kept) == kept_.end()) kept_.push_back(kept);
}

const Picture& PictureView::keep(Picture picture) {
    // Growing kept_ moves only the pointers, so the returned reference stays valid while the
    // picture is kept.
    kept_.push_back(std::make_shared<const Picture>(std::move(picture)));
    return *kept_.back();
}

Picture PictureView::flattened() const {
    Picture out;
    out.set_scale(scale_);
    out.set_equal_units(equal_units_);
    out.reserve(size_);
    for_each([&out](const Picture& picture, const DrawOp& op) { out.add_from(picture, op); });
    return out;
}

// runs_ refers to the view's own runs, so the view must outlive this object and keep its runs
// unchanged. E.g. runs of lengths 3, 5 and 2 give starts 0, 3, 8 and a size of 10.
ViewOps::ViewOps(const PictureView& view) : runs_(view.runs()) {
    starts_.reserve(runs_.size());
    for (const PictureView::Run& run : runs_) {
        starts_.push_back(size_);
        size_ += run.to - run.from;
    }
}

const PictureView::Run& ViewOps::find(std::size_t n) const {
    // The last run that begins at or before n.
    const auto k = static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), n) - starts_.begin()) - 1;
    run_ = &runs_[k];
    begin_ = starts_[k];
    end_ = begin_ + (run_->to - run_->from);
    // This may wrap in unsigned arithmetic, and n - run_start_ wraps back. E.g. begin 3 and from
    // 20 give operation 21 for n = 4.
    run_start_ = begin_ - run_->from;
    return *run_;
}

PictureView compose_view(const PictureView& base, const PictureView& under, const PictureView& over) {
    PictureView out;
    out.set_frame_of(base);
    out.keep_what(base);
    // The operations of `base` up to its first one that is not ground.
    std::size_t ground = 0;
    for (const PictureView::Run& run : base.runs()) {
        std::size_t n = run.from;
        while (n < run.to && is_ground(run.picture->ops()[n].layer)) ++n;
        out.add(*run.picture, run.from, n);
        ground += n - run.from;
        if (n < run.to) break;
    }
    out.add(under);
    std::size_t seen = 0;
    for (const PictureView::Run& run : base.runs()) {
        const std::size_t length = run.to - run.from;
        // This skips the first `ground` operations of base, already added. E.g. with runs of
        // lengths 4 and 6 and ground 5, the first run is skipped and the second starts one
        // operation late.
        if (seen + length > ground) out.add(*run.picture, run.from + (ground > seen ? ground - seen : 0), run.to);
        seen += length;
    }
    out.add(over);
    return out;
}

LayerSet layers_in(const PictureView& view) {
    LayerSet layers = LayerSet::none();
    view.for_each([&layers](const Picture&, const DrawOp& op) { layers = layers.with(op.layer); });
    return layers;
}

}  // namespace diathlasi
