// The facts of the lesson's rays, checked against the geometry of a ray in a
// medium whose speed is linear in depth, worked out here from the ray
// parameter alone: a circle of radius 1/(|p k|) centred where the speed is
// zero, on which a point whose direction makes the angle t with the
// horizontal lies R sin t across from the centre, the speed there is
// |k| R cos t, and the time along it is the integral of dt/(|k| cos t).
// None of the closed forms of physics.cpp (arcosh, the circle's meeting with
// the surface) is used. And their JSON form.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "model/lesson_ray_facts.h"
#include "model_fixture.h"

namespace diathlasi {
namespace {

using testing::ModelRig;

constexpr double kPi = std::numbers::pi;

// The inverse Gudermannian: the integral of dt / cos t from 0.
double gd_inverse(double t) { return std::log(std::tan(kPi / 4 + t / 2)); }

struct Expected {
    double exit_x, exit_distance, deepest_y, travel_time, p;
};

// A ray launched at `degrees` (within +-90, not vertical) that comes back to
// the surface, from the ray parameter and the turn of its direction.
Expected expected_ray(double k, double xs, double ys, double degrees) {
    const double a = degrees * kPi / 180;
    const double vs = 14.5 - k * ys;
    const double p = std::cos(a) / vs;
    const double radius = 1 / std::fabs(p * k);
    // At the surface Snell's law gives cos t = p * 14.5; the ray rises there.
    const double te = std::acos(p * 14.5);
    Expected e{};
    e.p = p;
    if (k > 0) {
        // Centre above: the direction turns upward along the way, from a to te.
        e.exit_distance = radius * (std::sin(te) - std::sin(a));
        e.travel_time = (gd_inverse(te) - gd_inverse(a)) / k;
        e.deepest_y = degrees < 0 ? 14.5 / k - radius : ys;
    } else {
        // Centre below: it turns downward, from a down to te.
        e.exit_distance = radius * (std::sin(a) - std::sin(te));
        e.travel_time = (gd_inverse(a) - gd_inverse(te)) / -k;
        e.deepest_y = ys;
    }
    e.exit_x = xs + e.exit_distance;
    return e;
}

void expect_close(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what;
}

TEST(LessonRayFacts, FiguresOfRaysThatComeBackFollowFromTheRayParameter) {
    const struct {
        std::int16_t setting;
        double degrees;
    } cases[] = {
        {25, -30},   {25, -60}, {25, 0},   {25, 45}, {25, -5.5}, {10, -30},
        {30, -80.3}, {1, -10},  {-10, 60}, {-5, 75}, {-1, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.setting) + " " + std::to_string(c.degrees));
        ModelRig rig(Settings{c.setting, 20});
        rig.model.run_simulation(rig.settings);
        rig.model.launch_ray(rig.settings, c.degrees);
        const SimulationState& st = rig.state();
        // k is the float of the settings, widened.
        const double k = static_cast<double>(Settings{c.setting, 20}.gradient_value());
        const physics::RayFacts f = lesson_ray_facts(st).back();
        const Expected e = expected_ray(k, st.source_x, st.source_y, c.degrees);
        EXPECT_EQ(f.angle, c.degrees);
        ASSERT_TRUE(f.exit_x && f.exit_distance && f.deepest_y && f.travel_time);
        expect_close(*f.exit_x, e.exit_x, "exit_x");
        // A distance: which side it lies on, exit_x tells.
        expect_close(*f.exit_distance, std::fabs(e.exit_distance), "exit_distance");
        expect_close(*f.deepest_y, e.deepest_y, "deepest_y");
        expect_close(*f.travel_time, e.travel_time, "travel_time");
        expect_close(f.p, e.p, "p");
    }
}

TEST(LessonRayFacts, StraightRaysOfAUniformMedium) {
    // Setting 0: k is 0, the speed is 14.5 everywhere and rays are straight.
    ModelRig rig(Settings{0, 20});
    rig.model.run_simulation(rig.settings);
    for (const double degrees : {30.0, 90.0, 150.0}) rig.model.launch_ray(rig.settings, degrees);
    const SimulationState& st = rig.state();
    const std::vector<physics::RayFacts> facts = lesson_ray_facts(st);
    ASSERT_EQ(facts.size(), 4u);
    const double depth = -st.source_y;
    // The default ray at -30 goes down for good.
    EXPECT_EQ(facts[0].angle, -30);
    EXPECT_FALSE(facts[0].exit_x);
    EXPECT_FALSE(facts[0].travel_time);
    expect_close(facts[0].p, std::cos(kPi / 6) / 14.5, "p");
    // 30 and its mirror image 150: the same distance either side.
    const double run = depth / std::tan(kPi / 6);
    expect_close(*facts[1].exit_distance, run, "30");
    expect_close(*facts[3].exit_distance, run, "150");
    expect_close(*facts[3].exit_x, st.source_x - run, "150 x");
    expect_close(*facts[1].travel_time, std::hypot(run, depth) / 14.5, "time 30");
    expect_close(*facts[3].travel_time, *facts[1].travel_time, "time 150");
    expect_close(facts[3].p, -facts[1].p, "p 150");
    // Straight up: over the source, in depth / 14.5.
    expect_close(*facts[2].exit_distance, 0, "90");
    expect_close(*facts[2].travel_time, depth / 14.5, "time 90");
}

TEST(LessonRayFacts, RaysThatDoNotComeBack) {
    // With the speed falling with depth a ray launched level or downward
    // bends down for good; so does one launched up too gently.
    for (const double degrees : {0.0, -30.0, -90.0, 5.0}) {
        SCOPED_TRACE(degrees);
        const physics::RayFacts f = physics::ray_facts(-0.1f, -50, -50.100000746548176, degrees);
        EXPECT_FALSE(f.exit_x);
        EXPECT_FALSE(f.exit_distance);
        EXPECT_FALSE(f.travel_time);
        EXPECT_FALSE(f.deepest_y);
    }
}

TEST(LessonRayFacts, OneForEveryRaySinceTheStartInLaunchOrder) {
    ModelRig rig(Settings{25, 20});
    rig.model.run_simulation(rig.settings);
    for (const double d : {12.5, -45.0, 200.0}) rig.model.launch_ray(rig.settings, d);
    std::vector<double> angles;
    for (const physics::RayFacts& f : lesson_ray_facts(rig.state())) angles.push_back(f.angle);
    EXPECT_EQ(angles, (std::vector<double>{-30, 12.5, -45, 200}));
    // A new start keeps only its default ray.
    rig.model.run_simulation(rig.settings);
    EXPECT_EQ(lesson_ray_facts(rig.state()).size(), 1u);
}

double read_number(const std::string& text) {
    double v = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    EXPECT_EQ(res.ptr, text.data() + text.size()) << text;
    return v;
}

TEST(LessonRayFacts, JsonNamesEveryFigureAndNullsWhatIsMissing) {
    physics::RayFacts back;
    back.angle = -30;
    back.exit_x = 0.1;
    back.exit_distance = 50.1;
    back.deepest_y = -1.0 / 3;
    back.travel_time = 2.5;
    back.p = 0.03;
    physics::RayFacts lost;
    lost.angle = 10.4;
    lost.p = 1e-300;
    EXPECT_EQ(ray_facts_json_member({back, lost}),
              "\"ray_facts\": [\n"
              "  {\"angle\": -30, \"exit_x\": 0.1, \"exit_distance\": 50.1, \"deepest_y\": -0.3333333333333333, "
              "\"travel_time\": 2.5, \"p\": 0.03},\n"
              "  {\"angle\": 10.4, \"exit_x\": null, \"exit_distance\": null, \"deepest_y\": null, "
              "\"travel_time\": null, \"p\": 1e-300}\n"
              "]");
    EXPECT_EQ(ray_facts_json_member({}), "\"ray_facts\": []");
}

TEST(LessonRayFacts, JsonNumbersReadBackToTheSameDoubles) {
    ModelRig rig(Settings{25, 20});
    rig.model.run_simulation(rig.settings);
    rig.model.launch_ray(rig.settings, 33.3);
    const physics::RayFacts f = lesson_ray_facts(rig.state()).back();
    const std::string json = ray_facts_json_member({f});
    const auto field = [&](const std::string& name) {
        const std::size_t at = json.find("\"" + name + "\": ");
        EXPECT_NE(at, std::string::npos) << name;
        const std::size_t from = at + name.size() + 4;
        return json.substr(from, json.find_first_of(",}", from) - from);
    };
    EXPECT_EQ(read_number(field("angle")), 33.3);
    EXPECT_EQ(read_number(field("exit_x")), *f.exit_x);
    EXPECT_EQ(read_number(field("exit_distance")), *f.exit_distance);
    EXPECT_EQ(read_number(field("deepest_y")), *f.deepest_y);
    EXPECT_EQ(read_number(field("travel_time")), *f.travel_time);
    EXPECT_EQ(read_number(field("p")), f.p);
}

}  // namespace
}  // namespace diathlasi
