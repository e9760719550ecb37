// The travel-time curve: exact times, the march's arrivals, the CSV table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/lesson.h"
#include "model/physics.h"
#include "model/travel_times.h"
#include "surface/core/axes.h"

namespace diathlasi {
namespace {

constexpr double kXs = -50, kYs = -50.100000746548176;

TEST(TravelTimes, CsvReadsBackToTheSameNumbers) {
    const std::vector<TimePoint> points = exact_travel_times(0.25, kXs, kYs, -300, 300, 101);
    ASSERT_EQ(points.size(), 101u);
    const std::string csv = travel_times_csv(points);
    EXPECT_EQ(csv.rfind("x,T\n", 0), 0u);
    EXPECT_EQ(csv.find_first_of(";"), std::string::npos);
    const auto back = parse_travel_times_csv(csv);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ((*back)[i].x, points[i].x);
        EXPECT_EQ((*back)[i].t, points[i].t);
    }
    EXPECT_FALSE(parse_travel_times_csv("x;T\n1;2\n"));
    EXPECT_FALSE(parse_travel_times_csv("x,T\n1,2"));
}

TEST(TravelTimes, ShadowsLeaveGapsAndTheMarchArrivesNearTheExactTimes) {
    // Speed falling with depth: far points get no ray.
    const auto falling = exact_travel_times(-0.1, kXs, kYs, -1000, 1000, 201);
    EXPECT_LT(falling.size(), 201u);
    EXPECT_GT(falling.size(), 10u);
    // A march of a uniform medium reaches the surface where a circle of
    // radius 14.5 t would, up to its one-sub-step lag.
    const auto front = [](int ray, int step) {
        const double a = -5.0 * ray * std::acos(-1.0) / 180;
        const double r = 14.5 * step;
        double y = kYs + r * std::sin(a);
        if (y > 0.2) y = 0.2;  // stuck just above the surface, as the march leaves them
        return std::pair{kXs + r * std::cos(a), y};
    };
    const auto arrivals = march_surface_arrivals(front, 73, 51);
    ASSERT_FALSE(arrivals.empty());
    for (const TimePoint& p : arrivals) {
        const double exact = *physics::first_arrival(0, kXs, kYs, p.x);
        EXPECT_NEAR(p.t, exact, 0.05 * p.t + 0.5) << p.x;
    }
}

TEST(TravelTimes, PictureIsAGraphInItsOwnLayerWithoutEqualUnits) {
    PlotSurface plot;
    draw_travel_times(plot, exact_travel_times(0.25, kXs, kYs, -100, 300, 50), {{0, 5}}, {{123, 8}}, -100, 300, 400,
                      260, TravelTimeTexts{});
    const Picture& p = plot.picture();
    EXPECT_FALSE(p.equal_units());
    ASSERT_GT(p.size(), 50u);
    bool title = false;
    for (const DrawOp& op : p.ops()) {
        EXPECT_EQ(op.layer, Layer::TravelTimes);
        if (op.kind == OpKind::Text) title |= p.text_of(op) == "δρομοχρονική καμπύλη";
    }
    EXPECT_TRUE(title);
    EXPECT_LT(p.scale().left, -100.0f);
    EXPECT_GT(p.scale().right(), 300.0f);
}

// Whether a step is 1, 2 or 5 times a power of ten.
bool round_step(double step) {
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double m = step / power;
    return std::fabs(m - 1) < 1e-9 || std::fabs(m - 2) < 1e-9 || std::fabs(m - 5) < 1e-9;
}

struct Ticks {
    std::vector<double> at;  // in order
    double step = 0;
};

// Equally spaced by a round step, or a failure.
Ticks ticks_of(std::vector<double> at) {
    std::sort(at.begin(), at.end());
    Ticks t{at, at.size() > 1 ? at[1] - at[0] : 0};
    for (std::size_t k = 1; k < at.size(); ++k) EXPECT_NEAR(at[k] - at[k - 1], t.step, 1e-4 * t.step);
    EXPECT_TRUE(round_step(t.step)) << t.step;
    return t;
}

// The curve beside a lesson's plot: its distance axis covers what the plot
// shows across (the square scale of 10 zoom units, widened on a wide plot),
// its time axis runs from 0 to the round tick at or above the latest time
// drawn, each has at least three round ticks, and every tick has its number.
TEST(TravelTimes, AxesCoverThePlotsRangeWithRoundNumberedTicks) {
    struct Case {
        std::int16_t gradient, zoom;
        double plot_w, plot_h;    // the lesson's plot
        double curve_w, curve_h;  // the curve's own
    };
    for (const Case& c :
         {Case{25, 20, 1344, 1080, 480, 300}, Case{10, 5, 800, 800, 360, 223}, Case{0, 100, 1600, 900, 480, 298},
          Case{-10, 20, 1344, 1080, 200, 124}, Case{30, 1, 1000, 1400, 400, 250}, Case{25, 20, 1344, 1080, 800, 500}}) {
        SCOPED_TRACE(::testing::Message() << "gradient " << c.gradient << ", zoom " << c.zoom << ", curve " << c.curve_w
                                          << "x" << c.curve_h);
        Lesson lesson;
        lesson.start(Settings{c.gradient, c.zoom});
        const Picture p = lesson.travel_time_picture(c.curve_w, c.curve_h, c.plot_w, c.plot_h);
        const double x_from = -5.0 * c.zoom;
        const double x_to = x_from + 10.0 * c.zoom * std::max(1.0, c.plot_w / c.plot_h);
        const Scale& frame = p.scale();
        const double ux = frame.width / c.curve_w, ut = -frame.height / c.curve_h;  // units a pixel

        std::vector<double> x_ticks, t_ticks;
        std::vector<std::pair<double, const DrawOp*>> numbers;
        double latest = 0;
        bool x_axis = false;
        for (const DrawOp& op : p.ops()) {
            const bool axes = op.has_color && op.color == kAxesColor;
            if (axes && op.kind == OpKind::Line) {
                if (op.y1 == 0 && op.y2 == 0 && op.x2 > op.x1) {
                    x_axis = true;
                    EXPECT_NEAR(op.x1, x_from, 1e-4 * c.zoom);
                    EXPECT_NEAR(op.x2, x_to, 1e-4 * c.zoom);
                } else if (op.x1 == op.x2 && op.y1 == 0 && op.y2 < 0) {
                    x_ticks.push_back(op.x1);
                } else if (op.y1 == op.y2 && op.x2 < op.x1) {
                    t_ticks.push_back(op.y1);
                }
            } else if (op.kind == OpKind::Text) {
                const std::string& s = p.text_of(op);
                if (!s.empty() && (std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '-'))
                    numbers.emplace_back(std::stod(s), &op);
                // Inside the picture, at six pixels a character at least.
                const auto characters = std::count_if(
                    s.begin(), s.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; });
                EXPECT_GE(op.x1, frame.left) << s;
                EXPECT_LE(op.x1 + 6 * ux * static_cast<double>(characters), frame.right()) << s;
            } else if (!axes && op.kind != OpKind::Box) {
                latest = std::max({latest, static_cast<double>(op.y1), static_cast<double>(op.y2)});
                EXPECT_GE(op.x1, x_from - 1e-3 * c.zoom);
                EXPECT_LE(op.x1, x_to + 1e-3 * c.zoom);
            }
        }
        ASSERT_TRUE(x_axis);
        ASSERT_GE(x_ticks.size(), 3u);
        ASSERT_GE(t_ticks.size(), 3u);
        const Ticks x = ticks_of(x_ticks), t = ticks_of(t_ticks);
        EXPECT_GE(x.at.front(), x_from - 1e-6 * c.zoom);
        EXPECT_LT(x.at.front() - x.step, x_from);
        EXPECT_LE(x.at.back(), x_to + 1e-6 * c.zoom);
        EXPECT_GT(x.at.back() + x.step, x_to);
        EXPECT_EQ(t.at.front(), 0);
        EXPECT_GE(t.at.back(), latest - 1e-4);
        EXPECT_LT(t.at.back() - t.step, latest);
        // Each tick's number: its value, beside it (below a distance, left of a time).
        for (const auto& [ticks, across] : {std::pair{&x, true}, std::pair{&t, false}}) {
            for (const double v : ticks->at) {
                const auto found = std::find_if(numbers.begin(), numbers.end(), [&](const auto& n) {
                    const DrawOp& op = *n.second;
                    const bool beside = across ? std::fabs(op.x1 - v) < 30 * ux && op.y1 < 0
                                               : std::fabs(op.y1 - v) < 12 * ut && op.x1 < x_from;
                    return beside && std::fabs(n.first - v) <= 1e-9 * std::max(1.0, std::fabs(v));
                });
                EXPECT_NE(found, numbers.end()) << (across ? "distance " : "time ") << v;
            }
        }
    }
}

// The default ray comes back at x = 122.9: on a wide plot at zoom 20 that is
// in view, and on the curve.
TEST(TravelTimes, TheDefaultRaysExitIsOnTheCurveOfAWidePlot) {
    Lesson lesson;
    lesson.start(Settings{25, 20});
    const Picture p = lesson.travel_time_picture(480, 300, 1344, 1080);
    bool exit = false;
    for (const DrawOp& op : p.ops())
        exit |= op.kind == OpKind::Point && op.color == kMinusHalfColor && std::fabs(op.x1 - 122.9) < 0.05;
    EXPECT_TRUE(exit);
}

}  // namespace
}  // namespace diathlasi
