#pragma once
// A lesson's picture with overlays drawn for the same view, shown as one
// picture that grows as the lesson does, without copying the lesson's
// operations: it is kept as runs of operations of the lesson and of the
// overlays, in the order they are drawn. Set afresh, the overlays are
// composed as compose_picture puts them (the lesson's ground, `under`, the
// rest of the lesson, `over`). What is drawn after that (a new ray, and the
// layered polyline the overlays add for it) follows in the order it came,
// the lesson's first: the picture then grows at its end like the lesson's
// own, and whoever shows it adds only the new operations. A clear of the
// lesson, or overlays that do not merely grow, compose it afresh (a new
// generation).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "surface/core/picture.h"
#include "surface/core/picture_view.h"

namespace diathlasi {

// Whether the operations of `head`, with their texts, begin `whole`.
bool starts_with(const Picture& whole, const Picture& head);

class OverlaidPicture {
public:
    enum class Change {
        None,      // the same overlays
        Grown,     // `under` the same, `over` with operations added at its end
        Replaced,  // anything else: composed afresh
    };
    // Overlays handed over as pictures, kept here; what changed is found by
    // comparing them with the ones before.
    Change set_overlays(Picture under, Picture over);
    // Overlays as views over pictures kept elsewhere (and alive as long as
    // the views need them: see PictureView::add of a shared picture), with
    // what changed as whoever drew them knows it. Nothing is copied.
    Change set_overlays(PictureView under, PictureView over, Change change);

    bool has_overlays() const { return !under_.empty() || !over_.empty(); }
    const PictureView& under() const { return under_; }
    const PictureView& over() const { return over_; }

    // Operations [from, to) of one of the pictures.
    using Run = PictureView::Run;
    // The runs that show the lesson's picture `lesson` with the overlays,
    // brought up to date; `lesson` stays where it is while they are used.
    const std::vector<Run>& runs(const Picture& lesson);
    // How many operations the runs hold, and how many times they were
    // composed afresh, as of the last call of runs().
    std::size_t size() const { return size_; }
    std::uint64_t generation() const { return generation_; }

    // The runs as one view with the lesson's frame.
    PictureView view(const Picture& lesson);
    // The one picture the runs make, with the lesson's frame: a copy, for
    // saving it or rendering it whole.
    Picture flattened(const Picture& lesson);

private:
    Change set_views(PictureView under, PictureView over, Change change);
    void add_run(const Picture& picture, std::size_t from, std::size_t to);
    void add_view(const PictureView& view, std::size_t skip);

    // What set_overlays was last handed as pictures (at first none); null
    // when views.
    std::shared_ptr<Picture> own_under_ = std::make_shared<Picture>();
    std::shared_ptr<Picture> own_over_ = std::make_shared<Picture>();
    PictureView under_, over_;
    std::vector<Run> runs_;
    std::size_t size_ = 0;
    std::uint64_t generation_ = 0;
    bool fresh_ = true;  // compose afresh at the next runs()
    const Picture* lesson_ = nullptr;
    std::uint64_t lesson_generation_ = 0;
    Scale lesson_scale_;
    std::size_t lesson_ops_ = 0, over_ops_ = 0;  // already in the runs
};

}  // namespace diathlasi
