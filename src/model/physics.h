#pragma once
// The exact answers for a speed that grows linearly with depth, beside the
// step-by-step model: rays are arcs of circles centred where the speed law
// reaches zero, travel times and wavefronts have closed forms. They use
// the speed law of the lesson, v(y) = 14.5 - k*y below the surface (y <= 0),
// in double precision, and never draw; the overlays that show them do.

#include <optional>
#include <vector>

namespace diathlasi::physics {

inline constexpr double kSurfaceSpeed = 14.5;

// The speed law without the model's cut-off above the surface.
inline double speed(double k, double y) { return kSurfaceSpeed - k * y; }

// Time along the ray between two points of the medium at straight-line
// distance d, with speeds v1 and v2 there: (1/|k|) arcosh(1 + k²d²/(2 v1 v2)),
// and d/v as k goes to 0 (then v1 = v2 = v).
double travel_time(double k, double d, double v1, double v2);

struct Circle {
    double x = 0, y = 0, r = 0;
};

// The wavefront at time t from a source at (xs, ys): radius (vs/k) sinh(kt)
// around (xs, 14.5/k - (vs/k) cosh(kt)); at k = 0 radius vs*t around the source.
Circle exact_front(double k, double xs, double ys, double t);

// Angles in degrees taken into (-180, 180].
double wrap_degrees(double degrees);

// What one ray does, from its circle. Launch angle in degrees, counted from
// +x, positive upward; the ray leaves the source at (xs, ys).
struct RayFacts {
    double angle = 0;                     // as given
    std::optional<double> exit_x;         // where it comes back to the surface
    std::optional<double> exit_distance;  // |exit_x - xs|, a distance; the side is exit_x's
    std::optional<double> deepest_y;      // lowest height on its way; none when it goes down for good
    std::optional<double> travel_time;    // from the source to the exit
    double p = 0;                         // ray parameter cos(angle)/v, the same all along the ray
    // The model holds (speed > 0) everywhere the ray goes up to its exit.
};

RayFacts ray_facts(double k, double xs, double ys, double angle_degrees);

// The first arrival at the surface point x from the source at (xs, ys):
// the time along the one ray that reaches it, or none in a shadow (where no
// ray from the source comes up, as beyond some distance when the speed
// falls with depth).
std::optional<double> first_arrival(double k, double xs, double ys, double x);

// Whether a ray from the source at (xs, ys) comes to the point (x, y) of the
// medium (y <= 0): always where the speed grows with depth; where it falls,
// not below the depth where it reaches zero, nor in the shadow beyond the
// ray that grazes the surface, where only rays that would have to leave the
// medium on the way could come.
bool reached_by_ray(double k, double xs, double ys, double x, double y);

// A ray through horizontal layers of constant speed, `thickness` thick,
// stacked from the surface down, each with the speed at its middle: straight
// within a layer, bent at each boundary by Snell's law (cos(angle)/v kept),
// turned back where it meets total reflection. Polyline from the source to
// where it reaches the surface, leaves the box |x - xs| <= reach, y >= -depth,
// or meets a layer where the law gives no speed.
struct LayeredRay {
    std::vector<double> x, y;
    // Points that begin a new piece: the ray went below the box between the
    // point before and this one, and came back up into it.
    std::vector<std::size_t> breaks;
    bool reached_surface = false;
    double p = 0;  // cos(launch)/v of the source's layer
};

LayeredRay trace_layered_ray(double k, double xs, double ys, double angle_degrees, double thickness, double reach,
                             double depth);
// The same into `ray`, whose memory is used again: for tracing one ray
// after another without asking the system for it each time.
void trace_layered_ray(LayeredRay& ray, double k, double xs, double ys, double angle_degrees, double thickness,
                       double reach, double depth);

// Where the same layered ray comes back to the surface, from sums over its
// layers rather than its corners: time and memory do not grow with the
// number of layers it crosses. None when it does not come back.
std::optional<double> layered_exit_x(double k, double xs, double ys, double angle_degrees, double thickness);

// The speed of the layer that holds height y (y <= 0).
double layer_speed(double k, double thickness, double y);

}  // namespace diathlasi::physics
