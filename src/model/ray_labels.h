#pragma once
// Rays a class can tell apart: each ray's launch angle written near where it
// ends in the view (the layer RayLabels), set where it covers no other label,
// the corner label or a number of the scales; and the one ray a reader has
// picked out, in the table of rays or on the plot, drawn heavier (the layer
// RayHighlight). Both are pictures of their own, composed with the lesson's
// (its operations are never touched). Plain C++.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/ray_path.h"
#include "model/simulation_state.h"
#include "surface/core/picture.h"
#include "surface/core/view_mapping.h"

namespace diathlasi {

// The angle as it was given, as the table of rays writes it ("-60", "12.5",
// "0" for a minus zero): the shortest decimal that reads back to it. The
// corner label writes whole degrees the same way.
std::string given_angle_text(double degrees);
// The same with a degree sign ("-60°"), as a label on the plot writes it.
std::string ray_angle_text(double degrees);

// The part of the path of the lesson's ray launched at `degrees` that `view`
// shows, as polylines in plot units, in order from the source, within
// `tolerance` plot units of the exact path.
std::vector<physics::Polyline> ray_in_view(const SimulationState& state, double degrees, const ViewMapping& view,
                                           double tolerance);

// The size of the labels' letters, in points; they grow in presentation
// mode with the lesson's other labels, and room is kept for that.
inline constexpr float kRayLabelPoints = 10;

// A rectangle in pixels of the view, y down.
struct PixelBox {
    double x = 0, y = 0, w = 0, h = 0;
    bool overlaps(const PixelBox& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// The box a text takes when written with its top-left corner at (x, y) in
// `points`, as the program's letters lay it out, a little generously: for
// keeping labels apart before any device has measured them.
PixelBox estimated_text_box(const std::string& text, double points, double x, double y);

// Where the labels of one view go: the boxes already taken (other texts,
// the corner label, the labels set so far), looked up by a grid of cells so
// that a thousand labels cost a thousand short looks, not a million.
class LabelRoom {
public:
    LabelRoom() = default;
    LabelRoom(double width, double height);
    // Whether `box` lies in the view, `margin` pixels from its edges, and
    // overlaps nothing taken.
    bool fits(const PixelBox& box, double margin) const;
    void take(const PixelBox& box);
    std::size_t size() const { return boxes_.size(); }

private:
    template <typename F>
    void for_cells(const PixelBox& box, F&& f) const;
    double width_ = 0, height_ = 0;
    int columns_ = 0, rows_ = 0;
    std::vector<PixelBox> boxes_;
    std::vector<std::vector<std::size_t>> cells_;
};

// Sets the labels of a lesson's rays for one view of width x height pixels,
// ray after ray in launch order, each where it first fits: a label once set
// stays where it is as rays are added, and a ray whose label finds no room
// (many rays ending close together) goes without one, its angle still in
// the table and, picked out, on its highlight.
class RayLabeller {
public:
    // Starts afresh: the texts of `lesson` and of `others` (the scales, the
    // exact fronts' labels), and the corner label's box, are taken already.
    RayLabeller(const Picture& lesson, const std::vector<const Picture*>& others, double width, double height);

    // Adds to `into` (in the layer RayLabels) the labels of the rays of
    // `state` from `first` on, in launch order.
    void add(Picture& into, const SimulationState& state, std::size_t first);

    // Where the label of ray `ray` was set, in pixels; none when it had no
    // room or its ray does not show.
    std::optional<PixelBox> placed(std::size_t ray) const;

    // Where a label of `size` would go for a ray ending at `end` (pixels)
    // heading along (dx, dy): the first place that fits, or with
    // `ignore_room` the first in the view whatever it covers.
    std::optional<PixelBox> place(double end_x, double end_y, double dx, double dy, double w, double h,
                                  bool ignore_room) const;

    const ViewMapping& view() const { return view_; }

private:
    ViewMapping view_;
    double width_, height_;
    LabelRoom room_;
    std::vector<std::optional<PixelBox>> placed_;
};

// Where the part of a ray that a view shows ends, in pixels, and which way
// it was heading there; none when no part of it shows.
struct RayEnd {
    double x = 0, y = 0, dx = 1, dy = 0;
};
std::optional<RayEnd> ray_end_in_view(const std::vector<physics::Polyline>& pieces, const ViewMapping& view);

// The ray `ray` (an index into state.rays_degrees) drawn heavier over the
// lesson, with its angle on a white tag where its label stands (or, if it
// had no room, where its label would go): the layer RayHighlight.
Picture ray_highlight_picture(const SimulationState& state, const Picture& lesson, const RayLabeller& labels,
                              std::size_t ray);

// The lesson's ray that passes nearest the point (x, y) of the plot, if one
// passes within `within_px` pixels of it on a view of width x height pixels:
// what a click on the plot picks out. Later rays win a tie, as they are
// drawn over the earlier ones.
std::optional<std::size_t> ray_near(const SimulationState& state, const Picture& lesson, double width, double height,
                                    double x, double y, double within_px);

}  // namespace diathlasi
