// Rays a class can tell apart: each ray's angle written where it ends, no
// label over another or over the corner label, labels that stay put as rays
// are added and stay few enough to read with a thousand rays; the ray picked
// out drawn over the rest, and a click near a ray finding it.
#include "model/ray_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/lesson.h"
#include "model/physics.h"
#include "rough_measure.h"
#include "surface/core/draw_plan.h"

namespace diathlasi {
namespace {

constexpr double kWidth = 1344, kHeight = 1080;

using testing::RoughMeasure;

// The texts a painter writes.
class PaintedTexts : public PrimitiveSink {
public:
    std::vector<std::string> texts;
    void text(PlanPoint, const std::string& t, float, double, PlanColor) override { texts.push_back(t); }
};

std::vector<std::string> texts_in(const PictureView& view, Layer layer) {
    std::vector<std::string> out;
    view.for_each([&](const Picture& p, const DrawOp& op) {
        if (op.layer == layer && op.kind == OpKind::Text) out.push_back(p.text_of(op));
    });
    return out;
}

std::vector<PixelBox> label_boxes(const PictureView& view) {
    const ViewMapping m = ViewMapping::of(view, kWidth, kHeight);
    std::vector<PixelBox> out;
    view.for_each([&](const Picture& p, const DrawOp& op) {
        if (op.layer == Layer::RayLabels)
            out.push_back(estimated_text_box(p.text_of(op), op.font_size, m.x_px(op.x1), m.y_px(op.y1)));
    });
    return out;
}

Lesson& lesson_with(Lesson& lesson, Settings settings, const std::vector<const char*>& angles) {
    lesson.start(settings);
    for (const char* a : angles) EXPECT_EQ(lesson.new_angle(a), "");
    return lesson;
}

TEST(RayLabels, AnAngleIsWrittenAsTheTableAndTheCornerLabelWriteIt) {
    const struct {
        double degrees;
        const char* text;
    } cases[] = {{-60, "-60"}, {45, "45"}, {0, "0"}, {-0.0, "0"}, {12.5, "12.5"}, {-147.25, "-147.25"}, {0.1, "0.1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(given_angle_text(c.degrees), c.text) << c.degrees;
        EXPECT_EQ(ray_angle_text(c.degrees), std::string(c.text) + "°") << c.degrees;
    }
    // A whole angle reads the same in the corner label the lesson writes.
    for (const char* angle : {"-60", "30", "0"}) {
        Lesson lesson;
        lesson_with(lesson, Settings{25, 20}, {angle});
        const std::string& prefix = lesson.texts().model.angle_label;
        std::string corner;
        for (const std::string& t : texts_in(lesson.view_picture(false, kWidth, kHeight), Layer::Labels))
            if (t.rfind(prefix, 0) == 0) corner = t.substr(prefix.size());
        EXPECT_EQ(corner, angle);
        EXPECT_EQ(texts_in(lesson.view_picture(false, kWidth, kHeight), Layer::RayLabels).back(),
                  std::string(angle) + "°");
    }
}

TEST(RayLabels, EveryRayOfAClassLessonIsLabelledAndThePainterDropsNone) {
    const struct {
        Settings settings;
        std::vector<const char*> angles;
        bool exact_fronts;
    } cases[] = {
        {{25, 20}, {"-60", "-45", "-30", "-15", "0"}, false},
        {{25, 20}, {"-60", "-59", "-58", "-57", "-56"}, true},  // ending close together
        {{-10, 20}, {"-10", "-20", "150", "90"}, false},        // a falling speed, a ray leftward, one straight up
        {{0, 40}, {"-80", "-70", "20"}, false},                 // straight rays, zoomed in
    };
    for (const auto& c : cases) {
        Lesson lesson;
        lesson_with(lesson, c.settings, c.angles);
        lesson.set_overlays(LessonOverlays{std::nullopt, c.exact_fronts, true});
        const PictureView view = lesson.view_picture(true, kWidth, kHeight);
        std::vector<std::string> expected;
        for (const double d : lesson.state().rays_degrees) expected.push_back(ray_angle_text(d));
        EXPECT_EQ(texts_in(view, Layer::RayLabels), expected) << c.settings.gradient;

        // Apart from each other, in the view.
        const std::vector<PixelBox> boxes = label_boxes(view);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_GE(boxes[i].x, 0);
            EXPECT_LE(boxes[i].x + boxes[i].w, kWidth);
            for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].overlaps(boxes[j])) << i << j;
        }
        // The painter, which leaves out a text over another, paints them all.
        PaintedTexts painted;
        plan_picture(view, 0, PlanRect{0, 0, kWidth, kHeight}, PlanOptions{}, RoughMeasure(), painted);
        for (const std::string& label : expected)
            EXPECT_NE(std::find(painted.texts.begin(), painted.texts.end(), label), painted.texts.end()) << label;
    }
}

TEST(RayLabels, ALabelStandsNearWhereItsRayEndsInTheView) {
    Lesson lesson;
    lesson_with(lesson, Settings{25, 20}, {"-60", "-20", "70"});
    const PictureView view = lesson.view_picture(false, kWidth, kHeight);
    const ViewMapping m = ViewMapping::of(view, kWidth, kHeight);
    const std::vector<PixelBox> boxes = label_boxes(view);
    ASSERT_EQ(boxes.size(), 4u);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const double d = lesson.state().rays_degrees[i];
        const auto end = ray_end_in_view(ray_in_view(lesson.state(), d, m, 0.01), m);
        ASSERT_TRUE(end);
        // Where a ray comes back up, that is at the surface line.
        const auto facts = physics::ray_facts(lesson.state().gradient, lesson.state().source_x, lesson.state().source_y,
                                              d);
        if (facts.exit_x && *facts.exit_x > m.left() && *facts.exit_x < m.right()) {
            EXPECT_NEAR(end->x, m.x_px(*facts.exit_x), 1.0) << d;
            EXPECT_NEAR(end->y, m.y_px(0), 1.0) << d;
        }
        const double cx = boxes[i].x + boxes[i].w / 2, cy = boxes[i].y + boxes[i].h / 2;
        EXPECT_LT(std::hypot(cx - end->x, cy - end->y), 80) << d;
    }
}

TEST(RayLabels, LabelsSetStayPutAsRaysAreAdded) {
    // Added one by one, the labels are those of the whole lesson set at
    // once, and the earlier ones keep their places.
    Lesson growing;
    lesson_with(growing, Settings{25, 20}, {"-60", "-50"});
    const std::vector<PixelBox> before = label_boxes(growing.view_picture(false, kWidth, kHeight));
    EXPECT_EQ(growing.new_angle("-55"), "");
    const std::vector<PixelBox> after = label_boxes(growing.view_picture(false, kWidth, kHeight));
    ASSERT_EQ(after.size(), before.size() + 1);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].x, before[i].x);
        EXPECT_EQ(after[i].y, before[i].y);
    }
    Lesson whole;
    lesson_with(whole, Settings{25, 20}, {"-60", "-50", "-55"});
    const std::vector<PixelBox> fresh = label_boxes(whole.view_picture(false, kWidth, kHeight));
    ASSERT_EQ(fresh.size(), after.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) EXPECT_EQ(fresh[i].x, after[i].x);
}

TEST(RayLabels, AThousandRaysGetOnlyTheLabelsThatFit) {
    Lesson lesson;
    lesson.start(Settings{25, 20});
    for (int i = 0; i < 1000; ++i) lesson.launch(-89.9 + 0.17 * i);
    const PictureView view = lesson.view_picture(true, kWidth, kHeight);
    const std::vector<PixelBox> boxes = label_boxes(view);
    EXPECT_GT(boxes.size(), 10u);
    EXPECT_LT(boxes.size(), 400u);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) ASSERT_FALSE(boxes[i].overlaps(boxes[j])) << i << " " << j;
}

std::size_t ops_in(const PictureView& view, Layer layer) {
    std::size_t n = 0;
    view.for_each([&](const Picture&, const DrawOp& op) { n += op.layer == layer; });
    return n;
}

TEST(RayLabels, ThePickedRayIsDrawnOverTheRestUntilTheLessonStartsAfresh) {
    Lesson lesson;
    lesson_with(lesson, Settings{25, 20}, {"-60", "-20", "-45"});
    EXPECT_EQ(ops_in(lesson.view_picture(false, kWidth, kHeight), Layer::RayHighlight), 0u);
    lesson.set_highlighted_ray(2);
    const PictureView view = lesson.view_picture(false, kWidth, kHeight);
    ASSERT_GT(ops_in(view, Layer::RayHighlight), 10u);
    // Last of all, every segment of it on the ray picked, its angle on it.
    const Picture flat = view.flattened();
    EXPECT_EQ(flat.ops().back().layer, Layer::RayHighlight);
    EXPECT_EQ(texts_in(view, Layer::RayHighlight), std::vector<std::string>{ray_angle_text(-20)});
    for (const DrawOp& op : flat.ops()) {
        if (op.layer != Layer::RayHighlight || op.kind != OpKind::Line) continue;
        const auto near = lesson.ray_at((op.x1 + op.x2) / 2, (op.y1 + op.y2) / 2, kWidth, kHeight, 1.5);
        ASSERT_TRUE(near);
        EXPECT_EQ(*near, 2u);
    }
    // Another ray picked, then none; a new start lets go of it.
    lesson.set_highlighted_ray(0);
    EXPECT_EQ(texts_in(lesson.view_picture(false, kWidth, kHeight), Layer::RayHighlight),
              std::vector<std::string>{ray_angle_text(-30)});
    lesson.set_highlighted_ray(std::nullopt);
    EXPECT_EQ(ops_in(lesson.view_picture(false, kWidth, kHeight), Layer::RayHighlight), 0u);
    lesson.set_highlighted_ray(1);
    lesson.start(Settings{30, 20});
    EXPECT_FALSE(lesson.highlighted_ray());
    EXPECT_EQ(ops_in(lesson.view_picture(false, kWidth, kHeight), Layer::RayHighlight), 0u);
}

TEST(RayLabels, AClickNearARayFindsItAndOneFarFromEveryRayNone) {
    Lesson lesson;
    lesson_with(lesson, Settings{25, 20}, {"-60", "45", "-89"});
    const SimulationState& st = lesson.state();
    const ViewMapping m = ViewMapping::of(lesson.picture(), kWidth, kHeight);
    for (std::size_t i = 0; i < st.rays_degrees.size(); ++i) {
        const auto pieces = ray_in_view(st, st.rays_degrees[i], m, 0.01);
        ASSERT_FALSE(pieces.empty());
        // A point a third of the way along, three pixels off the path.
        const auto& line = pieces.front();
        const auto [x, y] = line[line.size() / 3];
        const auto near = lesson.ray_at(x + 3 / m.px_per_unit(), y, kWidth, kHeight, 8);
        ASSERT_TRUE(near) << i;
        EXPECT_EQ(*near, i);
    }
    // Up in the white band, far from every ray.
    EXPECT_FALSE(lesson.ray_at(m.x_at(kWidth - 20), m.y_at(10), kWidth, kHeight, 8));
}

}  // namespace
}  // namespace diathlasi
