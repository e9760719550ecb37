#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/ray_path.h"
#include "model_fixture.h"

namespace diathlasi {
namespace {

using testing::ModelRig;

// The ray's path from textbook geometry, independent of the program's: the
// ray parameter p = cos(a)/v is kept along the ray, which is then a circle
// of radius 1/(|k| p) whose centre lies where the speed reaches zero, at
// x = xs - sin(a)/(k p); at k = 0, or straight up or down, a straight line.
struct TruePath {
    double xs, ys, a, k;
    bool straight;
    double xc = 0, yc = 0, r = 0;
    double mirror = 1;  // -1: drawn leftward, the mirror image about x = xs

    TruePath(double k, double xs, double ys, double degrees) : xs(xs), ys(ys), k(k) {
        double d = std::remainder(degrees, 360.0);
        if (std::fabs(d) > 90) {
            d = 180 - d;
            if (d > 180) d -= 360;
            mirror = -1;
        }
        a = d * std::numbers::pi / 180;
        straight = k == 0 || std::fabs(std::fabs(d) - 90) < 1e-12;
        if (!straight) {
            const double p = std::cos(a) / (14.5 - k * ys);
            r = 1 / (std::fabs(k) * p);
            xc = xs - std::sin(a) / (k * p);
            yc = 14.5 / k;
        }
    }

    // Points along the ray from the source until it ends or is far away,
    // about `step` apart, in drawn (possibly mirrored) coordinates.
    std::vector<std::pair<double, double>> samples(double step, double far) const {
        std::vector<std::pair<double, double>> out;
        const auto put = [&](double x, double y) { out.emplace_back(xs + mirror * (x - xs), y); };
        if (straight) {
            const double dx = std::fabs(std::fabs(a) - std::numbers::pi / 2) < 1e-12 ? 0 : std::cos(a);
            const double dy = a > 0 ? std::sqrt(1 - dx * dx) : -std::sqrt(1 - dx * dx);
            for (double t = 0; t < far; t += step) {
                const double y = ys + t * dy;
                if (y > 0) break;
                if (k < 0 && y < 14.5 / k) break;  // no speed beyond
                put(xs + t * dx, y);
            }
            return out;
        }
        // Along the circle in the ray's sense: counterclockwise below a
        // centre above the surface, clockwise above one below.
        const double phi0 = std::atan2(ys - yc, xs - xc);
        const double turn = step / r * (k > 0 ? 1 : -1);
        for (long n = 0; std::fabs(n * turn) < 2 * std::numbers::pi; ++n) {
            const double phi = phi0 + n * turn;
            const double x = xc + r * std::cos(phi), y = yc + r * std::sin(phi);
            if (y > 1e-9 || (k < 0 && phi < 0)) break;  // out at the surface, or into no speed
            if (n * step > far) break;
            put(x, y);
        }
        return out;
    }

    double distance_from_path(double x, double y) const {
        x = xs + mirror * (x - xs);
        if (straight) {
            const double dx = std::fabs(std::fabs(a) - std::numbers::pi / 2) < 1e-12 ? 0 : std::cos(a);
            const double dy = a > 0 ? std::sqrt(1 - dx * dx) : -std::sqrt(1 - dx * dx);
            return std::fabs((x - xs) * dy - (y - ys) * dx);
        }
        return std::fabs(std::hypot(x - xc, y - yc) - r);
    }
};

double segment_distance(const DrawOp& op, double x, double y) {
    const double ax = op.x1, ay = op.y1, bx = op.x2, by = op.y2;
    const double vx = bx - ax, vy = by - ay, len2 = vx * vx + vy * vy;
    const double t = len2 > 0 ? std::clamp(((x - ax) * vx + (y - ay) * vy) / len2, 0.0, 1.0) : 0;
    return std::hypot(ax + t * vx - x, ay + t * vy - y);
}

struct CompletionCase {
    const char* name;
    std::int16_t gradient, zoom;
    double degrees;
};

class RayCompletion : public ::testing::TestWithParam<CompletionCase> {};

// Every point of the true ray inside the view lies on something drawn of
// the ray (the tracer's marks or the completion), the completion lies on
// the true path within a quarter pixel, and it stays near the view.
TEST_P(RayCompletion, DrawsTheWholeRayInViewOnItsCircle) {
    const CompletionCase& c = GetParam();
    const Settings settings{c.gradient, c.zoom};
    ModelRig rig(settings, ModelRig::ready_for_rays(settings));
    rig.model.scale_plot(settings);
    rig.model.launch_ray(settings, c.degrees);

    const Scale view = rig.picture().scale();
    const double w = view.width, left = view.left, right = view.right();
    const double top = std::max(view.top, view.bottom()), bottom = std::min(view.top, view.bottom());
    const double quarter_px = w / (4 * kMostPlotPixels);
    // Single precision holds the drawn coordinates: a few of its units at
    // the farthest point the view reaches.
    const double narrowing = 4e-7 * (std::fabs(left) + std::fabs(right) + std::fabs(bottom));

    const TruePath truth(static_cast<double>(settings.gradient_value()), rig.state().source_x, rig.state().source_y,
                         c.degrees);
    std::vector<DrawOp> ray, completion;
    for (const DrawOp& op : rig.ops()) {
        if (op.layer == Layer::RayCompletion && op.kind == OpKind::Line) completion.push_back(op);
        // The tracer's own marks; a point is a segment of no length.
        if (op.layer == Layer::Rays && op.has_color) {
            DrawOp mark = op;
            if (op.kind == OpKind::Point) mark.x2 = op.x1, mark.y2 = op.y1;
            ray.push_back(mark);
        }
    }
    for (const DrawOp& op : completion) {
        for (const double t : {0.0, 0.5, 1.0}) {
            const double x = op.x1 + t * (op.x2 - op.x1), y = op.y1 + t * (op.y2 - op.y1);
            ASSERT_LE(truth.distance_from_path(x, y), quarter_px + narrowing) << x << ", " << y;
        }
        EXPECT_TRUE(op.x1 >= left - 1.01 * w && op.x1 <= right + 1.01 * w) << op.x1 << " far outside the view";
        EXPECT_GE(op.y1, bottom - 1.01 * (top - bottom)) << "far below the view";
    }
    ray.insert(ray.end(), completion.begin(), completion.end());

    // Sampled along the true path, in the view: each sample close to a drawn mark.
    const double half_px = w / 2000;
    int in_view = 0;
    for (const auto& [x, y] : truth.samples(w / 300, 50 * w + 5000)) {
        if (x < left || x > right || y < bottom || y > top) continue;
        ++in_view;
        double nearest = INFINITY;
        for (const DrawOp& op : ray) nearest = std::min(nearest, segment_distance(op, x, y));
        ASSERT_LE(nearest, half_px + narrowing) << "nothing drawn at (" << x << ", " << y << ")";
    }
    EXPECT_GT(in_view, 10) << "the case should show the ray in the view";
}

INSTANTIATE_TEST_SUITE_P(
    SteepVerticalLeftwardAndFalling, RayCompletion,
    ::testing::Values(
        CompletionCase{"steep80_g10", 10, 20, -80}, CompletionCase{"steep80_g10_zoom100", 10, 100, -80},
        CompletionCase{"steep80_g25_zoom10", 25, 10, -80}, CompletionCase{"steep89_g25", 25, 100, -89},
        CompletionCase{"steep78_g25_zoom100", 25, 100, -78}, CompletionCase{"down90_g25", 25, 100, -90},
        CompletionCase{"down90_uniform", 0, 100, -90}, CompletionCase{"leftward_steep_g25", 25, 100, -100},
        CompletionCase{"leftward_steep_g10", 10, 20, -101}, CompletionCase{"leftward_long_g10", 10, 100, -120},
        CompletionCase{"up30_falling", -5, 20, 30}, CompletionCase{"up60_falling", -10, 20, 60},
        CompletionCase{"down45_falling", -1, 100, -45}, CompletionCase{"down30_falling_g10", -10, 100, -30},
        CompletionCase{"leftward_falling", -5, 20, 135}, CompletionCase{"uniform_steep", 0, 100, -85},
        CompletionCase{"uniform_far", 0, 100, -10}, CompletionCase{"gentle_g1", 1, 100, -60}),
    [](const ::testing::TestParamInfo<CompletionCase>& info) { return std::string(info.param.name); });

// Rays the tracer draws whole are left as they are: no completion at all.
TEST(RayCompletion, NothingAddedWhereTheTracerDrawsTheWholeRay) {
    for (const double degrees : {-30.0, 30.0, 90.0, 150.0}) {
        const Settings settings{25, 20};
        ModelRig rig(settings, ModelRig::ready_for_rays(settings));
        rig.model.scale_plot(settings);
        rig.model.launch_ray(settings, degrees);
        for (const DrawOp& op : rig.ops())
            EXPECT_NE(op.layer, Layer::RayCompletion)
                << degrees << ": (" << op.x1 << ", " << op.y1 << ") to (" << op.x2 << ", " << op.y2 << ")";
    }
}

// A path walked in a tiny box far from most of a huge circle: bounded work,
// and the pieces lie in and near the box.
TEST(RayPathPieces, AHugeCircleIsWalkedInFewStepsAndStaysNearTheBox) {
    const physics::RayPath path = physics::ray_path(0.01, false, -50, -50.1, -89.9999 * std::numbers::pi / 180);
    ASSERT_FALSE(path.straight);
    EXPECT_GT(path.r, 1e6);
    const physics::Box box{-60, -40, -80, 0};
    const auto pieces = physics::path_pieces(path, {}, path.ys, box, 1e-3);
    ASSERT_EQ(pieces.size(), 1u);
    std::size_t points = 0;
    for (const auto& line : pieces) {
        points += line.size();
        for (const auto& [x, y] : line) {
            EXPECT_NEAR(x, -50, 1e-3);
            EXPECT_GE(y, -80 - 1);
        }
    }
    EXPECT_LT(points, 100u);
}

}  // namespace
}  // namespace diathlasi
