// The overlays of a lesson, drawn for one view: which layers each brings,
// the faint picture of the gradient before, the layered exits against the
// arcs' and the travel-time data against the formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "model/lesson_overlays.h"
#include "model/physics.h"
#include "model/wave_model.h"
#include "surface/core/scripted_dialogs.h"

namespace diathlasi {
namespace {

constexpr double kXs = -50, kYs = -50.100000746548176;

// A lesson run on a surface of its own: the default ray and the given ones.
struct Lesson {
    explicit Lesson(Settings s, std::vector<double> angles = {}) : settings(s) {
        model.attach(&surface, &dialogs);
        model.run_simulation(settings);
        for (const double a : angles) model.launch_ray(settings, a);
    }
    const Picture& picture() const { return surface.picture(); }
    Settings settings;
    PlotSurface surface;
    ScriptedDialogs dialogs{ScriptedDialogs::WhenNoReply::Cancel};
    WaveModel model;
};

bool same_op(const DrawOp& a, const DrawOp& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.font_size == b.font_size &&
           a.text == b.text && a.color == b.color && a.kind == b.kind && a.has_color == b.has_color &&
           a.width == b.width && a.style == b.style && a.layer == b.layer && a.step == b.step;
}

std::set<Layer> layers_of(const Picture& p) {
    std::set<Layer> out;
    for (const DrawOp& op : p.ops()) out.insert(op.layer);
    return out;
}

TEST(LessonOverlays, EachOverlayBringsItsOwnLayersAndNothingElse) {
    const Lesson lesson(Settings{}, {45});
    const Picture previous = previous_picture(lesson.picture());
    struct Case {
        LessonOverlays on;
        std::set<Layer> under, over;
    };
    const Case cases[] = {
        {{std::nullopt, false, false}, {}, {}},
        {{2.5, false, false}, {Layer::MediumLayers}, {Layer::LayeredRays}},
        {{std::nullopt, true, false}, {}, {Layer::ExactFronts}},
        {{std::nullopt, false, true}, {Layer::Previous}, {}},
        {{0.5, true, true}, {Layer::MediumLayers, Layer::Previous}, {Layer::LayeredRays, Layer::ExactFronts}},
    };
    for (const Case& c : cases) {
        const OverlayPictures o = draw_lesson_overlays(c.on, lesson.model.state(), lesson.picture(), 1344, 1080,
                                                       &previous, " T = ");
        EXPECT_EQ(layers_of(o.under), c.under);
        EXPECT_EQ(layers_of(o.over), c.over);
        EXPECT_EQ(o.under.scale(), lesson.picture().scale());
        // The lesson's operations, composed with them, stay as they were and in their order.
        const Picture whole = compose_picture(lesson.picture(), o.under, o.over);
        ASSERT_EQ(whole.size(), lesson.picture().size() + o.under.size() + o.over.size());
        std::size_t n = 0;
        for (const DrawOp& op : whole.ops()) {
            if (layers_of(o.under).count(op.layer) || layers_of(o.over).count(op.layer)) continue;
            const DrawOp& same = lesson.picture().ops()[n++];
            EXPECT_TRUE(same_op(op, same)) << n;
        }
        EXPECT_EQ(n, lesson.picture().size());
    }
    // No faint picture yet: the comparison draws nothing.
    EXPECT_TRUE(draw_lesson_overlays({std::nullopt, false, true}, lesson.model.state(), lesson.picture(), 1344, 1080,
                                     nullptr, " T = ")
                    .empty());
}

TEST(LessonOverlays, LayeredRaysFollowEveryLaunchedRayAndTheLayersCoverTheView) {
    const Lesson one(Settings{});
    const Lesson three(Settings{}, {10, 150});
    const auto rays_of = [](const Lesson& l) {
        const OverlayPictures o = draw_lesson_overlays({1.0, false, false}, l.model.state(), l.picture(), 1344, 1080,
                                                       nullptr, "");
        // Each polyline starts at the source.
        int starts = 0;
        for (const DrawOp& op : o.over.ops())
            if (op.x1 == static_cast<float>(kXs) && op.y1 == static_cast<float>(kYs)) ++starts;
        return std::pair{starts, o.under};
    };
    EXPECT_EQ(rays_of(one).first, 1);
    const auto [starts, layers] = rays_of(three);
    EXPECT_EQ(starts, 3);
    // Layers 1 thick from the surface down past the view's bottom (y = -150
    // at the usual zoom, further on a rectangle taller than the view).
    ASSERT_GE(layers.size(), 150u);
    EXPECT_EQ(layers.ops().front().y1, 0.0f);
    EXPECT_LE(layers.ops().back().y2, -150.0f);
    EXPECT_LE(layers.ops().front().x1, -100.0f);
    EXPECT_GE(layers.ops().front().x2, 100.0f);
}

TEST(LessonOverlays, PreviousPictureIsTheLessonsFrontLinesAndRaysFaint) {
    const Lesson lesson(Settings{10, 20}, {45});
    const Picture faint = previous_picture(lesson.picture());
    std::vector<DrawOp> expected;
    for (const DrawOp& op : lesson.picture().ops())
        if ((op.layer == Layer::Fronts && op.kind == OpKind::Line) ||
            (op.layer == Layer::Rays && op.kind != OpKind::Text))
            expected.push_back(op);
    ASSERT_EQ(faint.size(), expected.size());
    ASSERT_GT(faint.size(), 100u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DrawOp& op = faint.ops()[i];
        EXPECT_EQ(op.layer, Layer::Previous);
        EXPECT_EQ(op.step, kNoStep);
        EXPECT_EQ(op.x1, expected[i].x1);
        EXPECT_EQ(op.y2, expected[i].y2);
        EXPECT_EQ(op.style, expected[i].style);
        EXPECT_TRUE(op.has_color);
        const Rgb was = expected[i].has_color ? expected[i].color : Rgb{0, 0, 0};
        // Lighter in every channel, seven tenths of the way to white.
        for (const auto& [now, before] : {std::pair{op.color.r, was.r}, {op.color.g, was.g}, {op.color.b, was.b}})
            EXPECT_EQ(now, before + (255 - before) * 7 / 10);
    }
    EXPECT_EQ(faint_color(Rgb{0, 0, 0}), (Rgb{178, 178, 178}));
}

TEST(LessonOverlays, LayeredExitIsTheStraightLineInAUniformMediumAndClosesOnTheArc) {
    // Uniform: every layer has the one speed, the ray is the straight line
    // whatever the thickness.
    for (const double thickness : {7.0, 0.3}) {
        for (const double angle : {20.0, 45.0, 135.0}) {
            const double a = physics::wrap_degrees(angle) * std::numbers::pi / 180;
            EXPECT_NEAR(*layered_exit_x(0, kXs, kYs, angle, thickness), kXs - kYs / std::tan(a), 1e-9) << angle;
        }
        EXPECT_FALSE(layered_exit_x(0, kXs, kYs, -30, thickness));
    }
    // A gradient: the polyline closes on the arc as the layers thin. Near
    // its deepest point a ray runs almost level, and the layer it turns back
    // in stretches its path by up to the chord that a layer's thickness
    // cuts from its circle, 2 sqrt(2 R thickness): the error shrinks as the
    // square root of the thickness.
    struct Case {
        double k, angle;
    };
    for (const Case c : {Case{0.25, -30}, Case{0.25, 10}, Case{0.1, -60}, Case{0.25, -150}, Case{0.3, -5}}) {
        const double arc = *physics::ray_facts(c.k, kXs, kYs, c.angle).exit_x;
        const double a = physics::wrap_degrees(c.angle) * std::numbers::pi / 180;
        const double radius = std::fabs((14.5 - c.k * kYs) / (c.k * std::cos(a)));
        for (const double thickness : {3.0, 0.3, 0.03, kThinnestLayer}) {
            const double error = std::fabs(*layered_exit_x(c.k, kXs, kYs, c.angle, thickness) - arc);
            EXPECT_LE(error, 2 * 2 * std::sqrt(2 * radius * thickness)) << c.k << " " << c.angle << " " << thickness;
        }
    }
    EXPECT_FALSE(layered_exit_x(0.25, kXs, kYs, -30, 0));
}

TEST(LessonOverlays, TravelTimeDataFollowsTheFormulasAndEveryRay) {
    const Lesson lesson(Settings{}, {45, -70});
    const SimulationState& s = lesson.model.state();
    const TravelTimeData d = travel_time_data(s, -100, 100, 201);
    ASSERT_EQ(d.exact.size(), 201u);
    const double k = 0.25;
    for (const TimePoint& p : d.exact) {
        // (1/k) arcosh(1 + k² r² / (2 v_source v_surface)), r the distance to the source.
        const double r2 = (p.x - kXs) * (p.x - kXs) + kYs * kYs;
        const double vs = 14.5 - k * kYs;
        EXPECT_NEAR(p.t, std::acosh(1 + k * k * r2 / (2 * vs * 14.5)) / k, 1e-9) << p.x;
    }
    // Every ray that comes back: the default, 45 and -70 degrees.
    ASSERT_EQ(d.ray_exits.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const physics::RayFacts f = physics::ray_facts(k, kXs, kYs, s.rays_degrees[i]);
        EXPECT_EQ(d.ray_exits[i].x, *f.exit_x);
        EXPECT_EQ(d.ray_exits[i].t, *f.travel_time);
    }
    // Where the march's fronts cross the surface, read off its tables:
    // each step's crossings come after its exact time to reach there, the
    // march being the slower (it lags by up to a step's sub-step).
    ASSERT_GT(d.march.size(), 10u);
    const auto front = [&s](int i, int t) { return std::pair{s.front_x(i, t), s.front_y(i, t)}; };
    const std::vector<TimePoint> march = march_surface_arrivals(front, 73, 51);
    ASSERT_EQ(d.march.size(), march.size());
    for (std::size_t i = 0; i < march.size(); ++i) {
        EXPECT_EQ(d.march[i].x, march[i].x);
        EXPECT_EQ(d.march[i].t, march[i].t);
        EXPECT_EQ(d.march[i].t, std::round(d.march[i].t));
    }
}

// The thickness slider's scale: a handful of layers across the view at one
// end, a pixel thick at the other, evenly in the logarithm, and within the
// command line's bounds whatever the view.
TEST(LessonOverlays, ThicknessSliderRunsFromAFewLayersToAPixelAtEveryView) {
    struct Case {
        double units, pixels;
    };
    for (const Case c : {Case{250, 1000}, Case{20.5, 700}, Case{180, 390}}) {
        EXPECT_EQ(thickness_at(0, c.units, c.pixels), std::min(c.units / kCoarsestLayers, kThickestLayer)) << c.units;
        EXPECT_NEAR(thickness_at(kThicknessSteps, c.units, c.pixels), c.units / c.pixels, 1e-12) << c.units;
        double last = kThickestLayer + 1;
        for (const int p : {0, 17, 50, 83, 100}) {
            const double t = thickness_at(p, c.units, c.pixels);
            EXPECT_LT(t, last) << c.units << " at " << p;
            last = t;
            // Where the bounds do not hold it, a thickness finds its place again.
            if (t < kThickestLayer && t > kThinnestLayer) {
                EXPECT_EQ(position_of_thickness(t, c.units, c.pixels), p) << c.units;
            }
        }
    }
    EXPECT_EQ(thickness_at(100, 10, 1e6), kThinnestLayer);
    EXPECT_EQ(thickness_at(0, 1000, 1000), kThickestLayer);
    // Out of the slider's range: its ends.
    EXPECT_EQ(thickness_at(-5, 250, 1000), thickness_at(0, 250, 1000));
    EXPECT_EQ(position_of_thickness(1e-9, 250, 1000), kThicknessSteps);
    EXPECT_EQ(position_of_thickness(0, 250, 1000), 0);
}

TEST(LessonOverlays, ThicknessTextHasTwoSignificantDigits) {
    const std::pair<double, const char*> cases[] = {{50, "50"},      {12.34, "12"},     {2.46, "2.5"},  {1, "1.0"},
                                                    {0.256, "0.26"}, {0.0123, "0.012"}, {0.01, "0.010"}};
    for (const auto& [t, text] : cases) EXPECT_EQ(thickness_text(t), text) << t;
}

}  // namespace
}  // namespace diathlasi
