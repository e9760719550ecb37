// Rays through thin layers of constant speed against a Snell trace of the
// test's own: layer by layer, cos(angle)/v kept at each boundary, turned
// back where that would need a cosine of 1 or more.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "model/lesson_overlays.h"
#include "model/overlays.h"
#include "model/physics.h"
#include "model_fixture.h"

namespace diathlasi {
namespace {

constexpr double kXs = -50, kYs = -50.100000746548176;

struct SnellPath {
    std::vector<double> x, y;  // every corner, rightward
    std::optional<double> exit;
};

// Straight within a layer (speed at its middle), bent at each boundary.
SnellPath snell(double k, double degrees, double h, double stop_depth = 1e9) {
    SnellPath out;
    const auto v_of = [&](long j) { return 14.5 + k * (j + 0.5) * h; };
    long j = static_cast<long>(std::floor(-kYs / h));
    const double a = degrees * std::numbers::pi / 180;
    const double p = std::cos(a) / v_of(j);
    double c = std::cos(a), s = std::sin(a), x = kXs, y = kYs;
    out.x.push_back(x);
    out.y.push_back(y);
    for (long n = 0; n < 100'000'000; ++n) {
        if (s == 0) return out;
        const double next_y = s < 0 ? -(j + 1) * h : -j * h;
        if (next_y < -stop_depth) return out;
        x += (next_y - y) * c / s;
        y = next_y;
        out.x.push_back(x);
        out.y.push_back(y);
        if (s > 0 && j == 0) {
            out.exit = x;
            return out;
        }
        const long nj = s < 0 ? j + 1 : j - 1;
        if (!(v_of(nj) > 0)) return out;
        const double nc = p * v_of(nj);
        if (nc >= 1) {
            s = -s;
            continue;
        }
        j = nj;
        c = nc;
        s = (s < 0 ? -1 : 1) * std::sqrt(1 - nc * nc);
    }
    return out;
}

struct ExitCase {
    double k, degrees, h;
    std::optional<double> given;  // to the digits given
    double digits;
};

TEST(LayeredExit, EqualsASnellTraceAndTheGivenFigures) {
    const ExitCase cases[] = {
        {0.25, 2.5, 20, 225.542560, 1e-6},  {0.08, -1.3, 4.101, 385.8037, 1e-4}, {0.25, 2.6, 20, 216.625260, 1e-6},
        {0.25, -30, 0.5, std::nullopt, 0},  {0.25, -80, 0.01, std::nullopt, 0},  {0.01, -89, 0.01, std::nullopt, 0},
        {0.1, 60, 0.3, std::nullopt, 0},    {-0.05, 45, 1, std::nullopt, 0},     {-0.1, 10, 0.2, std::nullopt, 0},
        {0.3, 89.9, 0.01, std::nullopt, 0}, {0.0, 30, 2, std::nullopt, 0},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.k << ", " << c.degrees << "°, " << c.h);
        const SnellPath path = snell(c.k, c.degrees, c.h);
        const std::optional<double> exit = physics::layered_exit_x(c.k, kXs, kYs, c.degrees, c.h);
        ASSERT_EQ(exit.has_value(), path.exit.has_value());
        if (!exit) continue;
        EXPECT_NEAR(*exit, *path.exit, 1e-9 * (1 + std::fabs(*path.exit)));
        if (c.given) {
            EXPECT_NEAR(*exit, *c.given, c.digits / 2);
        }
        // A ray launched leftward is the mirror image.
        const auto left = physics::layered_exit_x(c.k, kXs, kYs, 180 - c.degrees, c.h);
        ASSERT_TRUE(left);
        EXPECT_NEAR(*left - kXs, kXs - *exit, 1e-9 * (1 + std::fabs(*exit)));
    }
}

// The ray that would cross hundreds of millions of layers: its exit from
// the sums over them, near the smooth arc's (the layers are a hundredth
// thick), and no corner stored.
TEST(LayeredExit, AFarExitThroughCountlessLayersIsSummedNotWalked) {
    const auto exit = physics::layered_exit_x(0.01, kXs, kYs, -89.99, 0.01);
    ASSERT_TRUE(exit);
    const physics::RayFacts smooth = physics::ray_facts(0.01, kXs, kYs, -89.99);
    ASSERT_TRUE(smooth.exit_x);
    EXPECT_NEAR(*exit, 17'189'472, 1'000);
    EXPECT_NEAR(*exit / *smooth.exit_x, 1, 1e-4);
    // Through the same layers, traced to a box of the view: bounded.
    physics::LayeredRay ray;
    physics::trace_layered_ray(ray, 0.01, kXs, kYs, -89.99, 0.01, 1000, 750);
    EXPECT_LT(ray.x.size(), 400'000u);
}

// The rays the overlay draws, at zooms 1, 5, 20 and 100: every corner on a
// layer boundary is a corner of the Snell trace, and nothing is above the
// surface.
TEST(LayeredRaysDrawn, FollowSnellsLawAtEveryZoom) {
    for (const std::int16_t zoom : {1, 5, 20, 100}) {
        for (const double degrees : {30.0, -30.0, -60.0, 90.0, 150.0}) {
            for (const double h : {0.5, 4.0}) {
                SCOPED_TRACE(::testing::Message() << "zoom " << zoom << ", " << degrees << "°, layers " << h);
                const Settings settings{20, zoom};
                testing::ModelRig rig(settings);
                rig.model.run_simulation(settings);
                const OverlayFrame f = overlay_frame(rig.state(), rig.picture(), 1000, 1000);
                PlotSurface plot;
                const double k = rig.state().gradient;
                draw_layered_rays(plot, k, kXs, kYs, {degrees}, h, f.reach, -f.bottom, 0);
                const bool leftward = degrees > 90;
                const SnellPath truth = snell(k, leftward ? 180 - degrees : degrees, h);
                for (const DrawOp& op : plot.picture().ops()) {
                    for (const auto& [dx, y] : {std::pair<double, double>{op.x1, op.y1}, {op.x2, op.y2}}) {
                        EXPECT_LE(y, 1e-4) << "above the surface";
                        const double x = leftward ? 2 * kXs - dx : dx;
                        const double layers = -y / h;
                        if (std::fabs(layers - std::round(layers)) > 1e-6) continue;  // an edge of the box
                        double nearest = INFINITY;
                        for (std::size_t i = 0; i < truth.x.size(); ++i)
                            if (std::fabs(truth.y[i] - y) < 1e-4)
                                nearest = std::min(nearest, std::fabs(truth.x[i] - x));
                        ASSERT_LE(nearest, 1e-3 * (1 + std::fabs(x))) << "corner (" << x << ", " << y << ")";
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace diathlasi
