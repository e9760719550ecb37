#include "model/ray_path.h"

#include <algorithm>
#include <cmath>

#include "model/constants.h"
#include "model/physics.h"
#include "model/portable_math.h"

namespace diathlasi::physics {

namespace {

// However far the walk along an arc goes, it stops after this many steps:
// a guard, far above what any view needs.
constexpr long kMostSteps = 2'000'000;
// The longest step along an arc, in radians: a small circle stays round.
constexpr double kLongestTurn = 0.1;

double distance_to(const Box& b, double x, double y) {
    const double dx = std::max({b.left - x, 0.0, x - b.right});
    const double dy = std::max({b.bottom - y, 0.0, y - b.top});
    return portable::hypot(dx, dy);
}

// The spans of `drawn` merged and cut to [from, to]; what is left between them.
std::vector<std::pair<double, double>> gaps(std::vector<std::pair<double, double>> drawn, double from, double to) {
    std::sort(drawn.begin(), drawn.end());
    std::vector<std::pair<double, double>> out;
    double at = from;
    for (const auto& [a, b] : drawn) {
        if (b <= at) continue;
        if (a > at) out.emplace_back(at, std::min(a, to));
        at = std::max(at, b);
        if (at >= to) break;
    }
    if (at < to) out.emplace_back(at, to);
    out.erase(std::remove_if(out.begin(), out.end(), [](const auto& g) { return !(g.second > g.first); }), out.end());
    return out;
}

// The part of the line p + t d, t in [t0, t1], that lies in the box.
bool clip(const Box& b, double px, double py, double dx, double dy, double& t0, double& t1) {
    const auto axis = [&](double p, double d, double lo, double hi) {
        if (d == 0) return lo <= p && p <= hi;
        double a = (lo - p) / d, c = (hi - p) / d;
        if (a > c) std::swap(a, c);
        t0 = std::max(t0, a);
        t1 = std::min(t1, c);
        return true;
    };
    if (!axis(px, dx, b.left, b.right) || !axis(py, dy, b.bottom, b.top)) return false;
    return t0 < t1;
}

void straight_pieces(const RayPath& path, const std::vector<std::pair<double, double>>& drawn, double drawn_down_to,
                     const Box& box, std::vector<Polyline>& out) {
    const double t_end = path.ends ? portable::hypot(path.x_end - path.xs, path.y_end - path.ys) : INFINITY;
    // The drawn spans as distances along the line from the source.
    std::vector<std::pair<double, double>> along;
    if (path.dx == 0) {
        along.emplace_back(0, std::fabs(path.ys - drawn_down_to));
    } else {
        for (const auto& [a, b] : drawn) along.emplace_back((a - path.xs) / path.dx, (b - path.xs) / path.dx);
        for (auto& s : along)
            if (s.first > s.second) std::swap(s.first, s.second);
    }
    for (const auto& [ta, tb] : gaps(along, 0, t_end)) {
        double t0 = ta, t1 = tb;
        if (!clip(box, path.xs, path.ys, path.dx, path.dy, t0, t1)) continue;
        out.push_back(
            {{path.xs + t0 * path.dx, path.ys + t0 * path.dy}, {path.xs + t1 * path.dx, path.ys + t1 * path.dy}});
    }
}

// The angle from the centre of the arc's point at abscissa x, on the half of
// the circle the ray runs along: below the centre when the speed grows with
// depth, above it when it falls.
double phi_at_x(const RayPath& path, double x) {
    const double u = x - path.xc;
    const double h = std::sqrt(std::max((path.r - u) * (path.r + u), 0.0));
    return portable::atan2(path.yc > path.ys ? -h : h, u);
}

void walk_arc(const RayPath& path, double from, double to, const Box& box, double tolerance,
              std::vector<Polyline>& out) {
    // A chord of angle a lies r (1 - cos(a/2)) <= r a^2 / 8 from its arc.
    const double fine = std::min(std::sqrt(8 * tolerance / path.r), kLongestTurn);
    const double dir = to > from ? 1 : -1;
    double phi = from;
    auto p = arc_point(path, phi);
    Polyline line;
    const auto flush = [&] {
        if (line.size() > 1) out.push_back(std::move(line));
        line.clear();
    };
    for (long n = 0; n < kMostSteps && (to - phi) * dir > 0; ++n) {
        // Nothing of the arc within this turn comes nearer the box than p is.
        const double far = distance_to(box, p.first, p.second) / path.r;
        const double step = std::max(fine, far);
        const double next = step >= std::fabs(to - phi) ? to : phi + dir * step;
        const auto q = arc_point(path, next);
        // A chord of a huge circle can be long: only its part in the box.
        double t0 = 0, t1 = 1;
        if (far > fine || !clip(box, p.first, p.second, q.first - p.first, q.second - p.second, t0, t1)) {
            flush();
        } else {
            const std::pair<double, double> a{p.first + t0 * (q.first - p.first),
                                              p.second + t0 * (q.second - p.second)};
            const std::pair<double, double> b{p.first + t1 * (q.first - p.first),
                                              p.second + t1 * (q.second - p.second)};
            if (!line.empty() && line.back() != a) flush();
            if (line.empty()) line.push_back(a);
            line.push_back(b);
        }
        phi = next;
        p = q;
    }
    flush();
}

}  // namespace

RayPath ray_path(double k, bool uniform, double xs, double ys, double angle) {
    RayPath p;
    p.xs = xs;
    p.ys = ys;
    const bool up = angle == kPi / 2, down = angle == (-kPi) / 2;
    if (uniform || k == 0 || up || down) {
        p.straight = true;
        p.dx = up || down ? 0 : portable::cos(angle);
        p.dy = up ? 1 : down ? -1 : portable::sin(angle);
        if (p.dy > 0) {
            p.ends = true;
            p.x_end = xs - ys * (p.dx / p.dy);
            p.y_end = 0;
        } else if (down && !uniform && k < 0 && kSurfaceSpeed / k < ys) {
            p.ends = true;
            p.x_end = xs;
            p.y_end = kSurfaceSpeed / k;
        }
        return p;
    }
    // Centred where the law reaches zero, on the normal to the launch direction.
    p.yc = kSurfaceSpeed / k;
    const double c = p.yc - ys;
    p.xc = xs - c * portable::tan(angle);
    p.r = std::fabs(c / portable::cos(angle));
    p.phi_start = portable::atan2(ys - p.yc, xs - p.xc);
    p.ends = true;
    const double reach = p.r * p.r - p.yc * p.yc;
    if (k > 0 || (angle > 0 && reach > 0)) {
        // Back at the surface: after the lowest point when the speed grows
        // with depth, before the highest when it falls.
        p.x_end = k > 0 ? p.xc + std::sqrt(reach) : p.xc - std::sqrt(reach);
        p.y_end = 0;
        p.phi_end = portable::atan2(-p.yc, p.x_end - p.xc);
    } else {
        p.x_end = p.xc + p.r;
        p.y_end = p.yc;
        p.phi_end = 0;
    }
    return p;
}

std::pair<double, double> arc_point(const RayPath& path, double phi) {
    const double half = portable::sin((phi - path.phi_start) / 2);
    const double mid = (phi + path.phi_start) / 2;
    return {path.xs - 2 * path.r * half * portable::sin(mid), path.ys + 2 * path.r * half * portable::cos(mid)};
}

std::vector<Polyline> path_pieces(const RayPath& path, const std::vector<std::pair<double, double>>& drawn,
                                  double drawn_down_to, const Box& box, double tolerance) {
    std::vector<Polyline> out;
    if (path.straight) {
        straight_pieces(path, drawn, drawn_down_to, box, out);
        return out;
    }
    if (!(path.r > 0) || !std::isfinite(path.r) || !(tolerance > 0)) return out;
    for (const auto& [a, b] : gaps(drawn, path.xs, path.x_end)) {
        const double from = a <= path.xs ? path.phi_start : phi_at_x(path, a);
        const double to = b >= path.x_end ? path.phi_end : phi_at_x(path, b);
        walk_arc(path, from, to, box, tolerance, out);
    }
    return out;
}

}  // namespace diathlasi::physics
