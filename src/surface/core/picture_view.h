#pragma once
// Several pictures, or runs of their operations, shown as one picture in
// their order without copying them: a lesson with its faint picture, its
// overlays, its scales and its key. A lesson of a thousand rays is tens of
// megabytes of operations; composed by copying, a handout held it three or
// four times over. The view refers to the pictures it is made of, which
// stay where they are while it is used; small pictures made only for it
// (the scales, the key) it can keep itself.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "surface/core/picture.h"

namespace diathlasi {

class PictureView {
public:
    // Operations [from, to) of a picture.
    struct Run {
        const Picture* picture = nullptr;
        std::size_t from = 0, to = 0;
    };

    PictureView() = default;
    // The whole of `picture`, with its frame: wherever a view is asked for,
    // a picture will do.
    PictureView(const Picture& picture);  // NOLINT(google-explicit-constructor)

    // The scale and the units rule the operations are drawn with.
    const Scale& scale() const { return scale_; }
    bool equal_units() const { return equal_units_; }
    void set_frame_of(const Picture& picture) { set_frame(picture.scale(), picture.equal_units()); }
    void set_frame_of(const PictureView& view) { set_frame(view.scale_, view.equal_units_); }
    void set_frame(const Scale& scale, bool equal_units) {
        scale_ = scale;
        equal_units_ = equal_units;
    }

    // Adds operations [from, to) of `picture` (all of them by default) after
    // those the view has.
    void add(const Picture& picture, std::size_t from = 0, std::size_t to = SIZE_MAX);
    // Appends operations [from, to) of `picture` to `runs`, joining the last
    // run where they follow it at once; `size` counts the operations.
    static void append_run(std::vector<Run>& runs, std::size_t& size, const Picture& picture, std::size_t from,
                           std::size_t to);
    // Adds the whole of a picture that others may let go of: the view keeps
    // it alive. It may grow at its end meanwhile; the view shows the
    // operations it had.
    void add(std::shared_ptr<const Picture> picture);
    // Adds the runs of another view, and keeps alive what it keeps.
    void add(const PictureView& view);
    // Keeps alive what `view` keeps, without adding its runs.
    void keep_what(const PictureView& view);
    // A picture made for this view alone, kept by it (and by the views it is
    // added to); it is not added.
    const Picture& keep(Picture picture);

    const std::vector<Run>& runs() const { return runs_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // Calls f(picture, op) for each operation, in order.
    template <typename F>
    void for_each(F&& f) const {
        for (const Run& run : runs_)
            for (std::size_t n = run.from; n < run.to; ++n) f(*run.picture, run.picture->ops()[n]);
    }

    // The one picture the view shows, as a copy: for a small view, or for a
    // test.
    Picture flattened() const;

private:
    std::vector<Run> runs_;
    std::size_t size_ = 0;
    Scale scale_;
    bool equal_units_ = true;
    std::vector<std::shared_ptr<const Picture>> kept_;
};

// The operations of a view by their place in it, fastest when walked in
// order: the n-th operation of all its runs taken one after another.
class ViewOps {
public:
    explicit ViewOps(const PictureView& view);
    std::size_t size() const { return size_; }
    const DrawOp& operator[](std::size_t n) const { return run_at(n).picture->ops()[n - run_start_]; }
    const std::string& text_of(std::size_t n) const {
        const PictureView::Run& run = run_at(n);
        return run.picture->text_of(run.picture->ops()[n - run_start_]);
    }

private:
    // The run that holds operation n; run_start_ becomes the place its
    // first operation has in the view, less the run's `from`.
    const PictureView::Run& run_at(std::size_t n) const {
        if (n >= begin_ && n < end_) return *run_;
        return find(n);
    }
    const PictureView::Run& find(std::size_t n) const;

    const std::vector<PictureView::Run>& runs_;
    std::vector<std::size_t> starts_;  // where each run begins in the view
    std::size_t size_ = 0;
    mutable const PictureView::Run* run_ = nullptr;
    mutable std::size_t begin_ = 0, end_ = 0, run_start_ = 0;
};

// One view from a lesson and overlays drawn for the same view, as
// compose_picture puts them: the ground that opens `base` first (is_ground),
// then `under`, then the rest of `base`, then `over`. The frame is the
// base's.
PictureView compose_view(const PictureView& base, const PictureView& under, const PictureView& over);

// The layers that `view` has operations in.
LayerSet layers_in(const PictureView& view);

}  // namespace diathlasi
