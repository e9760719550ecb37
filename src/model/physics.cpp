#include "model/physics.h"

#include "model/constants.h"
#include "model/portable_math.h"

#include <cmath>
#include <numbers>

namespace diathlasi::physics {

namespace {

double radians(double degrees) { return (degrees * kPi) / 180; }

// Layers summed one by one near the ends of a long run, and runs shorter
// than twice this: the sum in between is smooth enough for its integral.
constexpr long kExactLayers = 2048;

// Sum over the layers a..b (depth j h to (j + 1) h, speed at the middle) of
// the distance across that a ray of parameter p goes in crossing each:
// h cos/sin = h w / sqrt(1 - w^2), w = p v. Layer by layer near the ends;
// between them the integral with its Euler-Maclaurin corrections for the
// midpoint rule, so that a run of millions of layers costs no more than a
// few thousand. The layers' speeds must keep w below 1.
double across_layers(double k, double h, double p, long a, long b) {
    const auto w_at = [&](double depth) { return p * speed(k, -depth); };
    const auto one = [&](long j) {
        const double w = w_at((static_cast<double>(j) + 0.5) * h);
        return h * w / std::sqrt(1 - w * w);
    };
    double sum = 0;
    if (b - a < 2 * kExactLayers) {
        for (long j = a; j <= b; ++j) sum += one(j);
        return sum;
    }
    for (long j = a; j < a + kExactLayers; ++j) sum += one(j);
    for (long j = b - kExactLayers + 1; j <= b; ++j) sum += one(j);
    const double top = static_cast<double>(a + kExactLayers) * h;
    const double bottom = static_cast<double>(b - kExactLayers + 1) * h;
    const double wt = w_at(top), wb = w_at(bottom);
    const double qt = std::sqrt(1 - wt * wt), qb = std::sqrt(1 - wb * wb);
    // The integral of w / sqrt(1 - w^2) over depth, written without the
    // difference of two close square roots.
    const double integral = (bottom - top) * (wt + wb) / (qt + qb);
    // First and third derivatives of the integrand in depth.
    const double pk = p * k;
    const auto d1 = [&](double q) { return pk / (q * q * q); };
    const auto d3 = [&](double w, double q) {
        const double q2 = q * q;
        return pk * pk * pk * (3 / (q2 * q2 * q) + 15 * w * w / (q2 * q2 * q2 * q));
    };
    sum += integral - h * h / 24 * (d1(qb) - d1(qt)) + 7 * h * h * h * h / 5760 * (d3(wb, qb) - d3(wt, qt));
    return sum;
}

// The deepest layer a ray of parameter p going down from layer `from`
// crosses before it is turned back: the last whose speed keeps p v below 1.
// Only where the speed grows with depth (k > 0) and p > 0.
long turning_layer(double k, double h, double p, long from) {
    const auto speed_of = [&](long j) { return speed(k, -(static_cast<double>(j) + 0.5) * h); };
    const double guess = std::floor((1 / p - kSurfaceSpeed) / (k * h) - 0.5);
    long j = std::max(from, static_cast<long>(std::fmin(guess, 4e18)));
    while (j > from && !(p * speed_of(j) < 1)) --j;
    while (p * speed_of(j + 1) < 1) ++j;
    return j;
}

// arcosh(1 + z), accurate for small z where 1 + z would lose z's digits.
double arcosh1p(double z) { return portable::log1p(z + std::sqrt(z * (z + 2))); }

}  // namespace

double travel_time(double k, double d, double v1, double v2) {
    if (k == 0) return d / std::sqrt(v1 * v2);
    return arcosh1p((k * k * d * d) / (2 * v1 * v2)) / std::fabs(k);
}

Circle exact_front(double k, double xs, double ys, double t) {
    const double vs = speed(k, ys);
    if (k == 0) return {xs, ys, vs * t};
    // 14.5/k - (vs/k) cosh(kt) written so that small k loses no digits:
    // the centre sinks (or rises) from the source by vs (cosh(kt) - 1) / k.
    const double half = portable::sinh(k * t / 2);
    return {xs, ys - vs * 2 * half * half / k, vs * portable::sinh(k * t) / k};
}

double wrap_degrees(double degrees) {
    double a = std::fmod(degrees, 360.0);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

RayFacts ray_facts(double k, double xs, double ys, double angle_degrees) {
    RayFacts f;
    f.angle = angle_degrees;
    const double wrapped = wrap_degrees(angle_degrees);
    const double vs = speed(k, ys);
    f.p = portable::cos(radians(wrapped)) / vs;

    if (std::fabs(wrapped) > 90) {
        // A ray that starts leftward is the mirror image of its partner.
        RayFacts partner = ray_facts(k, xs, ys, 180 - wrapped);
        if (partner.exit_x) {
            partner.exit_x = 2 * xs - *partner.exit_x;
        }
        partner.angle = angle_degrees;
        partner.p = f.p;
        return partner;
    }

    const double a = radians(wrapped);
    const auto exit_at = [&](double x) {
        f.exit_x = x;
        f.exit_distance = std::fabs(x - xs);
        f.travel_time = travel_time(k, portable::hypot(x - xs, ys), vs, kSurfaceSpeed);
    };
    if (!(vs > 0)) return f;  // no ray where the law gives no speed

    if (wrapped == 90) {
        f.deepest_y = ys;
        exit_at(xs);
        return f;
    }
    if (wrapped == -90) {
        // Straight down for good: the speed grows (or falls) along it, it never turns.
        return f;
    }
    if (k == 0) {
        if (wrapped > 0) {
            f.deepest_y = ys;
            exit_at(xs - ys / portable::tan(a));
        } else if (wrapped == 0) {
            f.deepest_y = ys;
        }
        return f;
    }

    // The circle: centre at the height where the law reaches zero, on the
    // normal to the launch direction; radius (yc - ys) / cos a.
    const double yc = kSurfaceSpeed / k;
    const double c = yc - ys;  // vs / k
    const double xc = xs - c * portable::tan(a);
    const double r = std::fabs(c / portable::cos(a));
    const double reach = r * r - yc * yc;  // (x - xc)² where the circle meets the surface

    if (k > 0) {
        // It bottoms out (if launched downward) and comes up on the far side.
        f.deepest_y = wrapped < 0 ? yc - r : ys;
        exit_at(xc + std::sqrt(reach));
        return f;
    }
    // The speed falls with depth: only a ray launched upward steeply enough
    // to meet the surface before the top of its circle comes back.
    if (wrapped > 0 && reach > 0) {
        f.deepest_y = ys;
        exit_at(xc - std::sqrt(reach));
    }
    return f;
}

std::optional<double> first_arrival(double k, double xs, double ys, double x) {
    const double vs = speed(k, ys);
    if (!(vs > 0)) return std::nullopt;
    if (k < 0 && x != xs) {
        // The circle through the source and (x, 0) centred at the height
        // where the law reaches zero; its top lies between them when the
        // point is beyond the rays' reach.
        const double yc = kSurfaceSpeed / k;
        const double xc = (x + xs) / 2 + (yc * yc - (ys - yc) * (ys - yc)) / (2 * (x - xs));
        if ((xc - xs) * (xc - x) < 0) return std::nullopt;
    }
    return travel_time(k, portable::hypot(x - xs, ys), vs, kSurfaceSpeed);
}

bool reached_by_ray(double k, double xs, double ys, double x, double y) {
    if (!(k < 0)) return true;
    const double yc = kSurfaceSpeed / k;
    if (!(y > yc)) return false;
    if (x == xs) return true;  // straight up or down
    // The one circle through both centred where the law reaches zero; the
    // ray is its upper arc between them, which must stay in the medium.
    const double xc = (x + xs) / 2 + ((y - yc) * (y - yc) - (ys - yc) * (ys - yc)) / (2 * (x - xs));
    const double top = yc + portable::hypot(xs - xc, ys - yc);
    return !((xc - xs) * (xc - x) < 0 && top > 0);
}

double layer_speed(double k, double thickness, double y) {
    const double j = std::floor(-y / thickness);
    return speed(k, -(j + 0.5) * thickness);
}

LayeredRay trace_layered_ray(double k, double xs, double ys, double angle_degrees, double thickness, double reach,
                             double depth) {
    LayeredRay ray;
    trace_layered_ray(ray, k, xs, ys, angle_degrees, thickness, reach, depth);
    return ray;
}

std::optional<double> layered_exit_x(double k, double xs, double ys, double angle_degrees, double thickness) {
    const double wrapped = wrap_degrees(angle_degrees);
    const bool leftward = std::fabs(wrapped) > 90;
    const double a = radians(leftward ? 180 - wrapped : wrapped);
    const double side = leftward ? -1 : 1;
    const double h = thickness;
    if (!(h > 0)) return std::nullopt;
    const long source_layer = static_cast<long>(std::floor(-ys / h));
    const auto speed_of = [&](long j) { return speed(k, -(static_cast<double>(j) + 0.5) * h); };
    const double v = speed_of(source_layer);
    if (!(v > 0)) return std::nullopt;
    const double cos_a = portable::cos(a), sin_a = portable::sin(a);
    const double p = cos_a / v;
    const double top = -static_cast<double>(source_layer) * h, bottom = top - h;
    double run = 0;  // how far across, from the source
    if (sin_a > 0) {
        // Up through the rest of its layer, then each layer above; where the
        // speed grows upward one of them may turn it back down for good.
        run = (top - ys) * cos_a / sin_a;
        for (long j = source_layer - 1; j >= 0; --j) {
            const double w = p * speed_of(j);
            if (!(w < 1) || !(speed_of(j) > 0)) return std::nullopt;
        }
        if (source_layer > 0) run += across_layers(k, h, p, 0, source_layer - 1);
        return xs + side * run;
    }
    // Level, or down where nothing turns it back: it never comes up.
    if (!(sin_a < 0) || !(k > 0) || !(p > 0)) return std::nullopt;
    const long turn = turning_layer(k, h, p, source_layer);
    // Down to the bottom of its layer, through the layers below to the one
    // that turns it, and back up through all of them to the surface.
    run = (ys - bottom) * cos_a / -sin_a;
    if (turn > source_layer) run += across_layers(k, h, p, source_layer + 1, turn);
    run += (ys - bottom) * cos_a / -sin_a + (top - ys) * cos_a / -sin_a;
    if (source_layer > 0) run += across_layers(k, h, p, 0, source_layer - 1);
    if (turn > source_layer) run += across_layers(k, h, p, source_layer + 1, turn);
    return xs + side * run;
}

void trace_layered_ray(LayeredRay& ray, double k, double xs, double ys, double angle_degrees, double thickness,
                       double reach, double depth) {
    ray.x.clear();
    ray.y.clear();
    ray.breaks.clear();
    ray.reached_surface = false;
    ray.p = 0;
    // The box holds the source, however small the view: a ray starts where
    // it starts, and only the part of it outside the box is left out.
    depth = std::fmax(depth, -ys + thickness);
    const double wrapped = wrap_degrees(angle_degrees);
    const bool leftward = std::fabs(wrapped) > 90;
    const double a = radians(leftward ? 180 - wrapped : wrapped);
    const double side = leftward ? -1 : 1;

    double x = xs, y = ys;
    long layer = static_cast<long>(std::floor(-ys / thickness));
    const auto speed_of = [&](long j) { return speed(k, -(static_cast<double>(j) + 0.5) * thickness); };
    double v = speed_of(layer);
    ray.x.push_back(x);
    ray.y.push_back(y);
    if (!(v > 0) || !(thickness > 0)) return;
    double cos_a = portable::cos(a), sin_a = portable::sin(a);
    ray.p = side * cos_a / v;
    const double p = cos_a / v;
    // Room for every corner at once: a fine trace has thousands, and growing
    // the vectors step by step would cost more than the trace itself. Down
    // to where the ray turns back (or the box's bottom), back up, and up to
    // the surface from the source.
    double lowest = depth;
    if (k > 0 && p > 0) lowest = std::fmin(lowest, (1 / p - kSurfaceSpeed) / k + thickness);
    const double corners = ((sin_a < 0 ? 2 * std::fmax(lowest + ys, 0.0) : 0) - ys) / thickness + 8;
    const auto room = static_cast<std::size_t>(std::fmin(corners, 1e6));
    ray.x.reserve(room);
    ray.y.reserve(room);

    const auto point = [&](double px, double py) {
        ray.x.push_back(xs + side * (px - xs));
        ray.y.push_back(py);
    };
    // Straight on to the edge of the box when nothing more bends it.
    const auto run_out = [&] {
        double t = INFINITY;
        if (cos_a > 0) t = std::fmin(t, (xs + reach - x) / cos_a);
        if (sin_a < 0) t = std::fmin(t, (-depth - y) / sin_a);
        // Never above the surface: nothing beyond it bends the ray back.
        if (sin_a > 0) t = std::fmin(t, -y / sin_a);
        if (std::isfinite(t)) point(x + t * cos_a, y + t * sin_a);
    };

    // The sine in each layer the ray has gone down through, by layer (0 where
    // none yet): on its way back up it crosses the same layers at the same
    // angles, Snell's law keeping p, and the square roots are not taken twice.
    std::vector<double> sines;
    if (sin_a < 0) sines.reserve(static_cast<std::size_t>(std::fmin(std::fmax(lowest + ys, 0.0) / thickness + 2, 1e6)));

    // Each turn crosses one boundary or reflects once; the box bounds the count.
    const long max_turns = 4 * (static_cast<long>(depth / thickness) + 2) + 1000000;
    for (long turn = 0; turn < max_turns; ++turn) {
        if (sin_a == 0 || std::fabs(x - xs) > reach) {
            run_out();
            return;
        }
        const bool down = sin_a < 0;
        const double boundary = -static_cast<double>(down ? layer + 1 : layer) * thickness;
        const double t = (boundary - y) / sin_a;
        const double nx = x + t * cos_a;
        if (down && boundary < -depth && nx - xs <= reach && k > 0 && p > 0) {
            // Below the box until it turns and comes back up to this height:
            // the way there and back is summed, not walked corner by corner.
            const long turn = turning_layer(k, thickness, p, layer);
            run_out();
            const double in_layer = 2 * (y - boundary) * cos_a / -sin_a;
            x += in_layer + (turn > layer ? 2 * across_layers(k, thickness, p, layer + 1, turn) : 0);
            sin_a = -sin_a;
            if (x - xs > reach) return;  // it comes back beside the box, not into it
            // Back where it left, and out of the box's bottom, as it went in.
            double t_back = (-depth - y) / -sin_a;
            if (!(t_back > 0)) t_back = 0;
            const double back_x = x - t_back * cos_a;
            if (back_x - xs <= reach) {
                ray.breaks.push_back(ray.x.size());
                point(back_x, std::max(-depth, boundary));
                point(x, y);
            }
            continue;
        }
        if (nx - xs > reach || boundary < -depth) {
            run_out();
            return;
        }
        x = nx;
        y = boundary;
        point(x, y);
        if (!down && layer == 0) {
            ray.reached_surface = true;
            return;
        }
        const long next = down ? layer + 1 : layer - 1;
        const double v_next = speed_of(next);
        if (!(v_next > 0)) return;  // the law gives no speed beyond
        const double cos_next = p * v_next;
        const auto known = static_cast<std::size_t>(next);
        if (!down && next >= 0 && known < sines.size() && sines[known] > 0) {
            layer = next;
            cos_a = cos_next;
            sin_a = sines[known];
        } else if (cos_next < 1) {
            layer = next;
            cos_a = cos_next;
            sin_a = (down ? -1 : 1) * std::sqrt(1 - cos_next * cos_next);
            if (down) {
                if (sines.size() <= known) sines.resize(known + 1, 0.0);
                sines[known] = -sin_a;
            }
        } else {
            sin_a = -sin_a;  // total reflection: back the way it came, mirrored
        }
    }
}

}  // namespace diathlasi::physics
