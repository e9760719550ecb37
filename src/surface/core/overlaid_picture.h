#pragma once
// A lesson's picture with overlays drawn for the same view, kept as one
// picture that grows as the lesson does. Set afresh, the overlays are
// composed as compose_picture puts them (`under` over the medium, `over` on
// top). What is drawn after that (a new ray, and the layered polyline the
// overlays add for it) is appended in the order it came, the lesson's first:
// the picture then grows at its end like the lesson's own, and whoever shows
// it adds only the new operations. A clear of the lesson, or overlays that
// do not merely grow, compose it afresh (a clear of this picture, so its
// generation tells).

#include <cstddef>
#include <cstdint>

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

    // The lesson's picture `lesson` with the overlays, brought up to date.
    const Picture& with(const Picture& lesson);

private:
    Picture under_, over_, composed_;
    bool fresh_ = true;  // compose afresh at the next with()
    std::uint64_t lesson_generation_ = 0;
    std::size_t lesson_ops_ = 0, over_ops_ = 0;  // already in composed_
};

}  // namespace diathlasi
