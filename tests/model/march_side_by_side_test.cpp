// The march advances the rays of a step side by side. Here it is held
// against the march written ray by ray, sub-step by sub-step, exactly as the
// teaching material describes it: every table entry, every drawn operation
// and deepest_y must come out the same to the last bit, for every gradient
// setting and a range of zooms.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "model/wave_model.h"
#include "model_fixture.h"

namespace diathlasi {
namespace {

using testing::ModelRig;

struct Drawn {
    float x, y;
    std::uint8_t width;
    Rgb color;
};

// One ray at a time, its sub-steps in a loop on the float clock, the speed
// law called for every sub-step and sin and cos taken for every ray and step.
struct RayByRay {
    FrontTable front_x, front_y;
    double deepest_y = 0;
    std::vector<Drawn> drawn;

    void march(const SimulationState& m, const ViewBounds& bounds) {
        front_x.fill(0);
        front_y.fill(0);
        drawn.push_back({static_cast<float>(m.source_x), static_cast<float>(m.source_y), 5, kSourceColor});
        const float ds = 1.0f / 50.0f;
        for (int i = 0; i < kRays; ++i) {
            front_y(i, 0) = m.source_y;
            front_x(i, 0) = m.source_x;
        }
        for (int t = 1; t < kSteps; ++t) {
            for (int i = 0; i < kRays; ++i) {
                const double a = ((-5 * i) * m.pi_value) / 180;
                const double dx = front_x(i, t - 1) - m.source_x;
                const double dy = front_y(i, t - 1) - m.source_y;
                double r = std::sqrt(dx * dx + dy * dy);
                float clock = static_cast<float>(t - 1);
                double y = 0;
                while (clock <= static_cast<float>(t)) {
                    y = m.source_y + r * std::sin(a);
                    const double c = m.wave_speed(y);
                    const double dr = c * static_cast<double>(ds);
                    clock += ds;
                    r = r + dr;
                }
                front_y(i, t) = y;
                front_x(i, t) = m.source_x + r * std::cos(a);
                const double fy = front_y(i, t), fx = front_x(i, t);
                if (fy > 8 * bounds.top || fy < 8 * bounds.bottom || fx > 8 * bounds.right || fx < 8 * bounds.left)
                    break;
                drawn.push_back({static_cast<float>(fx), static_cast<float>(fy), 2, kFrontColor});
            }
        }
        deepest_y = 0;
        for (int t = 0; t <= m.last_front; ++t)
            for (int i = 0; i < kRays - 1; ++i)
                if (front_y(i, t) < deepest_y) deepest_y = front_y(i, t);
    }
};

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Every difference between the model's march and the ray-by-ray one, at one
// gradient setting and zoom.
std::vector<std::string> differences(std::int16_t gradient, std::int16_t zoom) {
    ModelRig rig({gradient, zoom});
    rig.march();
    RayByRay reference;
    reference.march(rig.state(), rig.bounds);

    std::vector<std::string> out;
    const std::string where = "gradient " + std::to_string(gradient) + ", zoom " + std::to_string(zoom) + ": ";
    for (int t = 0; t < kSteps; ++t)
        for (int i = 0; i < kRays; ++i)
            if (!same_bits(rig.state().front_x(i, t), reference.front_x(i, t)) ||
                !same_bits(rig.state().front_y(i, t), reference.front_y(i, t)))
                out.push_back(where + "ray " + std::to_string(i) + ", step " + std::to_string(t) + " differs");
    if (!same_bits(rig.state().deepest_y, reference.deepest_y)) out.push_back(where + "deepest_y differs");

    // The march's own operations: those after the medium box.
    const std::vector<DrawOp>& ops = rig.picture().ops();
    if (ops.size() != reference.drawn.size() + 1) {
        out.push_back(where + std::to_string(ops.size() - 1) + " points drawn instead of " +
                      std::to_string(reference.drawn.size()));
        return out;
    }
    for (std::size_t n = 0; n < reference.drawn.size(); ++n) {
        const DrawOp& op = ops[n + 1];
        const Drawn& d = reference.drawn[n];
        if (op.kind != OpKind::Point || op.x1 != d.x || op.y1 != d.y || op.width != d.width || !(op.color == d.color))
            out.push_back(where + "point " + std::to_string(n) + " differs");
    }
    return out;
}

class MarchSideBySide : public ::testing::TestWithParam<int> {};

TEST_P(MarchSideBySide, SameAsRayByRayToTheLastBit) {
    const auto gradient = static_cast<std::int16_t>(GetParam());
    for (const std::int16_t zoom : {1, 2, 3, 7, 13, 20, 21, 40, 64, 100}) {
        const std::vector<std::string> found = differences(gradient, zoom);
        for (std::size_t n = 0; n < found.size() && n < 5; ++n) ADD_FAILURE() << found[n];
        if (found.size() > 5) ADD_FAILURE() << "and " << found.size() - 5 << " more";
    }
}

INSTANTIATE_TEST_SUITE_P(GradientSettings, MarchSideBySide, ::testing::Range(-10, 31),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return (info.param < 0 ? "minus" : "") + std::to_string(std::abs(info.param));
                         });

}  // namespace
}  // namespace diathlasi
