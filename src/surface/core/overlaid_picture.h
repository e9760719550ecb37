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
#include <vector>

#include "surface/core/picture.h"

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
    Change set_overlays(Picture under, Picture over);

    bool has_overlays() const { return !under_.empty() || !over_.empty(); }
    const Picture& under() const { return under_; }
    const Picture& over() const { return over_; }

    // Operations [from, to) of one of the pictures.
    struct Run {
        const Picture* picture = nullptr;
        std::size_t from = 0, to = 0;
    };
    // The runs that show the lesson's picture `lesson` with the overlays,
    // brought up to date; `lesson` stays where it is while they are used.
    const std::vector<Run>& runs(const Picture& lesson);
    // How many operations the runs hold, and how many times they were
    // composed afresh, as of the last call of runs().
    std::size_t size() const { return size_; }
    std::uint64_t generation() const { return generation_; }

    // The one picture the runs make, with the lesson's frame: a copy, for
    // saving it or rendering it whole.
    Picture flattened(const Picture& lesson);

private:
    void add_run(const Picture& picture, std::size_t from, std::size_t to);

    Picture under_, over_;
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
