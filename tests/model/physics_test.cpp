// The exact answers for a linear speed law, checked against independent
// calculations: time integrated along the circle, the circle's geometry,
// Snell's law at every boundary.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/physics.h"

namespace diathlasi::physics {
namespace {

constexpr double kXs = -50;
constexpr double kYs = -50.100000746548176;  // the lesson's source

// Time along the ray's circle from the source to the surface, from
// dt = ds / v with v = k (yc - y): on the circle, with phi measured from the
// line through the centre parallel to the surface... integrated by Simpson's
// rule over the arc, independent of the closed forms.
double integrated_time(double k, double angle_degrees) {
    const double a = angle_degrees * std::numbers::pi / 180;
    const double vs = speed(k, kYs);
    const double yc = kSurfaceSpeed / k;
    const double xc = kXs - (yc - kYs) * std::tan(a);
    const double r = std::fabs((yc - kYs) / std::cos(a));
    // The exit: the circle meets y = 0 on the far side (k > 0).
    const double xe = xc + std::sqrt(r * r - yc * yc);
    // Parametrise by x: y(x) on the lower arc, ds = sqrt(1 + y'^2) dx.
    const auto y_of = [&](double x) { return yc - std::sqrt(r * r - (x - xc) * (x - xc)); };
    const auto integrand = [&](double x) {
        const double dy = (x - xc) / std::sqrt(r * r - (x - xc) * (x - xc));
        return std::sqrt(1 + dy * dy) / speed(k, y_of(x));
    };
    (void)vs;
    const int n = 200000;
    const double h = (xe - kXs) / n;
    double sum = integrand(kXs) + integrand(xe);
    for (int i = 1; i < n; ++i) sum += integrand(kXs + i * h) * (i % 2 ? 4 : 2);
    return sum * h / 3;
}

TEST(Physics, TravelTimeAlongTheRayIsTheTimeIntegratedAlongItsCircle) {
    for (const double k : {0.25, 0.1, 0.3}) {
        for (const double angle : {-30.0, -10.0, 20.0}) {
            SCOPED_TRACE(std::to_string(k) + " " + std::to_string(angle));
            const RayFacts f = ray_facts(k, kXs, kYs, angle);
            ASSERT_TRUE(f.travel_time && f.exit_x);
            EXPECT_NEAR(*f.travel_time, integrated_time(k, angle), 1e-9 * *f.travel_time);
            // The first arrival at the exit is the same ray.
            EXPECT_NEAR(*first_arrival(k, kXs, kYs, *f.exit_x), *f.travel_time, 1e-9 * *f.travel_time);
        }
    }
}

TEST(Physics, TravelTimesAlongTheSurfaceForEverySignOfTheGradient) {
    // Independent forms: at k = 0 distance over speed; for k != 0 the time
    // along a circle from the angle it turns through, (1/k) ln tan(pi/4 + phi/2)
    // between the ends' angles measured from the centre's height.
    for (const double x : {-300.0, -50.0, 0.0, 40.0, 200.0}) {
        SCOPED_TRACE(x);
        const double d = std::hypot(x - kXs, kYs);
        EXPECT_NEAR(*first_arrival(0, kXs, kYs, x), d / 14.5, 1e-12 * d);
        for (const double k : {0.25, -0.05}) {
            const auto t = first_arrival(k, kXs, kYs, x);
            if (!t) continue;  // a shadow, checked below
            // The circle through both points centred at yc.
            const double yc = kSurfaceSpeed / k;
            const double xc = x == kXs ? 0 : (x + kXs) / 2 + (yc * yc - (kYs - yc) * (kYs - yc)) / (2 * (x - kXs));
            const auto gd = [](double phi) { return std::log(std::tan(std::numbers::pi / 4 + phi / 2)); };
            double expected;
            if (x == kXs) {
                // Straight up: the integral of dy / (14.5 - k y).
                expected = std::log(speed(k, kYs) / kSurfaceSpeed) / k;
            } else {
                const double r = std::hypot(kXs - xc, kYs - yc);
                // Angles of the ends from the horizontal through the centre.
                const double phi1 = std::asin((kXs - xc) / r);
                const double phi2 = std::asin((x - xc) / r);
                expected = std::fabs(gd(phi2) - gd(phi1)) / std::fabs(k);
            }
            EXPECT_NEAR(*t, expected, 1e-9 * expected) << k;
        }
    }
    // Where the speed falls with depth, far points lie in a shadow.
    EXPECT_FALSE(first_arrival(-0.1, kXs, kYs, 2000).has_value());
    EXPECT_TRUE(first_arrival(-0.1, kXs, kYs, 0).has_value());
}

TEST(Physics, RayFactsOfTheLessonsDefaultRay) {
    // The tracer's -30 degree ray at gradient 0.25 bottoms out at -66.823 near
    // x = 12.412 and comes back to the surface at about x = 123.
    const RayFacts f = ray_facts(0.25, kXs, kYs, -30);
    ASSERT_TRUE(f.exit_x && f.deepest_y);
    EXPECT_NEAR(*f.deepest_y, -66.823, 5e-4);
    EXPECT_NEAR(*f.exit_x, 123, 0.2);
    EXPECT_DOUBLE_EQ(*f.exit_distance, std::fabs(*f.exit_x - kXs));
    EXPECT_DOUBLE_EQ(f.p, std::cos(-30 * std::numbers::pi / 180) / speed(0.25, kYs));
    // Its mirror partner comes back as far to the left of the source.
    const RayFacts left = ray_facts(0.25, kXs, kYs, -150);
    EXPECT_NEAR(*left.exit_x, 2 * kXs - *f.exit_x, 1e-9);
    EXPECT_NEAR(*left.travel_time, *f.travel_time, 1e-12);
    EXPECT_EQ(left.angle, -150);
    // A distance, the same either side: the side is in exit_x.
    EXPECT_NEAR(*left.exit_distance, *f.exit_distance, 1e-9);
    // Straight up: exits above the source.
    EXPECT_DOUBLE_EQ(*ray_facts(0.25, kXs, kYs, 90).exit_x, kXs);
    // Rays that do not come back.
    EXPECT_FALSE(ray_facts(0.25, kXs, kYs, -90).exit_x);
    EXPECT_FALSE(ray_facts(0, kXs, kYs, -30).exit_x);
    EXPECT_FALSE(ray_facts(-0.1, kXs, kYs, -30).exit_x);
    EXPECT_FALSE(ray_facts(-0.1, kXs, kYs, 2).exit_x);  // curves down before the surface
    EXPECT_TRUE(ray_facts(-0.1, kXs, kYs, 80).exit_x);
    // Uniform medium: a straight line to the surface.
    EXPECT_NEAR(*ray_facts(0, kXs, kYs, 45).exit_x, kXs - kYs, 1e-9);
}

TEST(Physics, ExactFrontsAreTheCirclesOfTheTravelTimes) {
    // Where the front of time t meets the surface, the first arrival is t.
    for (const double k : {0.25, 0.1, 0.0, -0.05}) {
        for (const double t : {5.0, 8.0, 12.0}) {
            const Circle c = exact_front(k, kXs, kYs, t);
            if (c.r <= std::fabs(c.y)) continue;  // not at the surface yet
            const double x = c.x + std::sqrt(c.r * c.r - c.y * c.y);
            const auto arrival = first_arrival(k, kXs, kYs, x);
            ASSERT_TRUE(arrival) << k << " " << t;
            EXPECT_NEAR(*arrival, t, 1e-9 * t) << k << " " << t;
        }
    }
    // At time 0 the front is the source itself.
    const Circle c0 = exact_front(0.25, kXs, kYs, 0);
    EXPECT_EQ(c0.r, 0);
    EXPECT_DOUBLE_EQ(c0.y, kYs);
}

TEST(Physics, LayeredRayKeepsItsRayParameterAndClosesOnTheArc) {
    const double k = 0.25;
    for (const double angle : {-30.0, 10.0, -60.0, -150.0}) {
        const RayFacts smooth = ray_facts(k, kXs, kYs, angle);
        double previous_gap = INFINITY;
        // Near the turning point a layer's thickness moves the exit by about
        // its square root, and not evenly: compare decades, not neighbours.
        for (const double h : {1.0, 0.01, 0.001}) {
            SCOPED_TRACE(std::to_string(angle) + " " + std::to_string(h));
            const LayeredRay ray = trace_layered_ray(k, kXs, kYs, angle, h, 2000, 2000);
            ASSERT_TRUE(ray.reached_surface);
            ASSERT_GE(ray.x.size(), 3u);
            // Every segment: cos(angle) / v of its layer equals the launch value.
            for (std::size_t i = 1; i < ray.x.size(); ++i) {
                const double dx = ray.x[i] - ray.x[i - 1], dy = ray.y[i] - ray.y[i - 1];
                const double len = std::hypot(dx, dy);
                if (len < 1e-6) continue;
                const double v = layer_speed(k, h, (ray.y[i] + ray.y[i - 1]) / 2);
                ASSERT_NEAR((dx / len) / v, ray.p, 1e-9 * std::fabs(ray.p)) << i;
            }
            const double gap = std::fabs(ray.x.back() - *smooth.exit_x);
            EXPECT_LT(gap, previous_gap);
            previous_gap = gap;
        }
        EXPECT_LT(previous_gap, 0.5);
    }
}

TEST(Physics, ALayeredRayTracedIntoUsedMemoryIsTheSameAsAFreshOne) {
    // The memory held a longer ray that reached the surface; the next one
    // goes down for good (k < 0) and must not keep anything of it.
    LayeredRay ray;
    for (const auto& [k, angle] : {std::pair{0.25, -80.0}, std::pair{-0.1, -30.0}, std::pair{0.25, 10.0}}) {
        trace_layered_ray(ray, k, kXs, kYs, angle, 0.05, 500, 500);
        const LayeredRay fresh = trace_layered_ray(k, kXs, kYs, angle, 0.05, 500, 500);
        EXPECT_EQ(ray.x, fresh.x) << angle;
        EXPECT_EQ(ray.y, fresh.y) << angle;
        EXPECT_EQ(ray.reached_surface, fresh.reached_surface) << angle;
        EXPECT_EQ(ray.p, fresh.p) << angle;
    }
}

TEST(Physics, WrapDegrees) {
    const std::pair<double, double> cases[] = {{0, 0},      {180, 180}, {-180, 180}, {190, -170},
                                               {-190, 170}, {720, 0},   {405, 45},   {-150, -150}};
    for (const auto& [in, out] : cases) EXPECT_DOUBLE_EQ(wrap_degrees(in), out) << in;
}

}  // namespace
}  // namespace diathlasi::physics
