#pragma once
// The whole path of a ray in the linear speed law, from the source to where
// it ends, as polylines that follow it within a given tolerance inside a
// box: the arc of its circle, or its straight line in a uniform medium.
// Plain geometry; whoever draws it decides the box and the tolerance.

#include <utility>
#include <vector>

namespace diathlasi::physics {

struct Box {
    double left = 0, right = 0, bottom = 0, top = 0;
};

// Where a ray launched rightward (or straight up or down) goes. A ray ends
// where it comes back to the surface; where the speed law reaches zero (a
// negative gradient), which it meets at a right angle; or nowhere (it goes
// on down for good).
struct RayPath {
    bool straight = false;              // a straight line, along (dx, dy); else an arc
    double xs = 0, ys = 0;              // the source
    double dx = 0, dy = 0;              // straight: the unit direction
    double xc = 0, yc = 0, r = 0;       // arc: the circle
    double phi_start = 0, phi_end = 0;  // arc: angles at the source and the end, from the centre
    bool ends = false;                  // there is an end
    double x_end = 0, y_end = 0;        // the end, if it has one
};

// The path of the ray launched at `angle` radians (-pi/2..pi/2, positive
// upward) from (xs, ys) where the speed is 14.5 - k y; `uniform` tells a
// uniform medium (no bending) by the setting rather than by k.
RayPath ray_path(double k, bool uniform, double xs, double ys, double angle);

// The point of the arc at angle phi from its centre, computed from the
// source so that a huge circle keeps its digits near the source.
std::pair<double, double> arc_point(const RayPath& path, double phi);

using Polyline = std::vector<std::pair<double, double>>;

// The parts of `path` whose abscissa lies outside the spans of `drawn`
// (x from .first to .second, already drawn by someone else), as polylines
// whose chords stay within `tolerance` of the path, inside `box` (segments
// wholly outside it are left out, and far from it the walk strides over
// the path without drawing). A vertical path is split by height instead:
// `drawn_down_to` is the height down to which it is drawn (the source's own
// height when none of it is).
std::vector<Polyline> path_pieces(const RayPath& path, const std::vector<std::pair<double, double>>& drawn,
                                  double drawn_down_to, const Box& box, double tolerance);

}  // namespace diathlasi::physics
