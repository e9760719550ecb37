// The drawing rules every back end shares: what the plan hands over for a
// picture, read from a sink that records it. The pixels they give on the
// desktop are held by the renderer's tests.
#include "surface/core/draw_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace diathlasi {
namespace {

// Every letter 7 units wide and a text 12 high: a fixed measure, so that a
// label's box is known in advance.
class FixedMeasure : public TextMeasure {
public:
    PlanRect text_box(const std::string& text, float, double factor, PlanPoint at) const override {
        return {at.x, at.y, 7.0 * static_cast<double>(text.size()) * factor, 12.0 * factor};
    }
};

struct Recorded {
    char kind;  // 'b' background, 'f' fill, 'd' dot, 's' segment, 't' text
    PlanRect rect;
    PlanPoint a, b;
    double size = 0;
    LineStyle style = LineStyle::Solid;
    std::string text;
};

class Recorder : public PrimitiveSink {
public:
    std::vector<Recorded> got;
    void background(const PlanRect& t, const PlanRect& kept) override {
        got.push_back({'b', t, {}, {}, kept.w, LineStyle::Solid, {}});
    }
    void fill(const PlanRect& r, PlanColor) override { got.push_back({'f', r, {}, {}, 0, LineStyle::Solid, {}}); }
    void dot(PlanPoint c, double d, PlanColor) override { got.push_back({'d', {}, c, {}, d, LineStyle::Solid, {}}); }
    void segment(PlanPoint a, PlanPoint b, double w, LineStyle s, PlanColor) override {
        got.push_back({'s', {}, a, b, w, s, {}});
    }
    void text(PlanPoint at, const std::string& t, float, double factor, PlanColor) override {
        got.push_back({'t', {}, at, {}, factor, LineStyle::Solid, t});
    }
};

// A picture whose units are pixels of a 200 x 100 target.
Picture pixels_picture() {
    Picture p;
    p.set_scale(Scale{0, 0, 200, 100});
    return p;
}

DrawOp op(OpKind kind, float x1, float y1, float x2 = 0, float y2 = 0, Layer layer = Layer::Rays) {
    DrawOp o;
    o.kind = kind;
    o.x1 = x1;
    o.y1 = y1;
    o.x2 = x2;
    o.y2 = y2;
    o.layer = layer;
    return o;
}

std::vector<Recorded> plan(const Picture& p, PlanOptions options = {}, std::size_t first = 0) {
    Recorder sink;
    plan_picture(p, first, PlanRect{0, 0, 200, 100}, options, FixedMeasure(), sink);
    return sink.got;
}

TEST(DrawPlan, TheCornerBoxErasesTheWholeLabelBeforeIt) {
    Picture p = pixels_picture();
    DrawOp label = op(OpKind::Text, 2, 3, 0, 0, Layer::Labels);
    p.add_text(label, std::string(20, 'x'));  // 140 units long
    DrawOp box = op(OpKind::Box, 0, 0, 30, 10, Layer::Labels);
    p.add(box);
    const auto got = plan(p);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1].kind, 't');
    // The box's own corners, united with the label's box and a pixel round
    // it: 1 left and up, 2 right and down.
    ASSERT_EQ(got[2].kind, 'f');
    EXPECT_DOUBLE_EQ(got[2].rect.left(), 0);
    EXPECT_DOUBLE_EQ(got[2].rect.top(), 0);
    EXPECT_DOUBLE_EQ(got[2].rect.right(), 2 + 140 + 2);
    EXPECT_DOUBLE_EQ(got[2].rect.bottom(), 3 + 12 + 2);
    // A box of a later step erases only itself.
    box.step = 3;
    p.add(box);
    EXPECT_DOUBLE_EQ(plan(p).back().rect.right(), 30);
}

TEST(DrawPlan, SegmentsAreClippedToTheMarginAndFarTextsPassedOver) {
    Picture p = pixels_picture();
    p.add(op(OpKind::Line, -1000, 50, 1000, 50));  // across, far beyond both sides
    p.add(op(OpKind::Line, 300, 0, 400, 100));     // wholly outside
    p.add_text(op(OpKind::Text, -3000, 10), "starts far left, may reach in");
    p.add_text(op(OpKind::Text, -5000, 10), "too far");
    p.add_text(op(OpKind::Text, 201, 10), "beyond the right edge");
    p.add(op(OpKind::Point, 250, 50));  // beyond the margin
    const auto got = plan(p);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1].kind, 's');
    EXPECT_DOUBLE_EQ(got[1].a.x, -kPlanMargin);
    EXPECT_DOUBLE_EQ(got[1].b.x, 200 + kPlanMargin);
    EXPECT_EQ(got[2].text, "starts far left, may reach in");
}

TEST(DrawPlan, TheRatioScalesPlacesAndSizesAndHiddenLayersAreLeftOut) {
    Picture p = pixels_picture();
    DrawOp line = op(OpKind::Line, 10, 20, 30, 40);
    line.width = 2;
    line.style = LineStyle::Dashed;
    p.add(line);
    DrawOp point = op(OpKind::Point, 10.6f, 20.4f, 0, 0, Layer::Fronts);
    p.add(point);  // one pixel: the pixel it falls in
    point.width = 5;
    p.add(point);  // a dot
    p.add(op(OpKind::Line, 0, 0, 5, 5, Layer::Axes));
    PlanOptions options;
    options.ratio = 2;
    options.shown = LayerSet::all().without(Layer::Axes);
    options.marks = MarkScale::presentation();  // lines x2.5, points x2 in the lesson's layers
    const auto got = plan(p, options);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_DOUBLE_EQ(got[0].rect.w, 400);
    EXPECT_DOUBLE_EQ(got[1].a.x, 20);
    EXPECT_DOUBLE_EQ(got[1].b.y, 80);
    EXPECT_DOUBLE_EQ(got[1].size, 2 * 2.5 * 2);
    EXPECT_EQ(got[1].style, LineStyle::Dashed);
    // Presentation makes the one-pixel point a dot of two; either way in
    // device pixels.
    EXPECT_EQ(got[2].kind, 'd');
    EXPECT_DOUBLE_EQ(got[2].size, 1 * 2 * 2);
    EXPECT_DOUBLE_EQ(got[3].size, 5 * 2 * 2);
    options.marks = MarkScale();
    const auto plain = plan(p, options);
    ASSERT_EQ(plain[2].kind, 'f');
    EXPECT_DOUBLE_EQ(plain[2].rect.x, 20);
    EXPECT_DOUBLE_EQ(plain[2].rect.y, 40);
    EXPECT_DOUBLE_EQ(plain[2].rect.w, 2);
}

TEST(DrawPlan, AMediumCoveredByTheLayersOverItIsNotFilled) {
    Picture p = pixels_picture();
    p.add(op(OpKind::Box, 0, 30, 200, 100, Layer::Medium));
    p.add(op(OpKind::Box, -5, 30, 205, 60, Layer::MediumLayers));
    p.add(op(OpKind::Box, -5, 60, 205, 100, Layer::MediumLayers));
    auto got = plan(p);
    ASSERT_EQ(got.size(), 3u);  // background and the two layers
    // The background leaves out what the first box covers, a pixel in.
    EXPECT_DOUBLE_EQ(got[0].size, 198);
    // With a gap between the layers the medium shows there, and is filled.
    p = pixels_picture();
    p.add(op(OpKind::Box, 0, 30, 200, 100, Layer::Medium));
    p.add(op(OpKind::Box, -5, 30, 205, 60, Layer::MediumLayers));
    p.add(op(OpKind::Box, -5, 61, 205, 100, Layer::MediumLayers));
    got = plan(p);
    EXPECT_EQ(got.size(), 4u);
    // Added over what is drawn: no background, only what comes after.
    PlanOptions no_background;
    no_background.background = false;
    EXPECT_EQ(plan(p, no_background).size(), 3u);
    EXPECT_EQ(plan(p, no_background, 2).size(), 1u);
}

}  // namespace
}  // namespace diathlasi

namespace diathlasi {
namespace {

std::vector<std::string> texts_of(const std::vector<Recorded>& got) {
    std::vector<std::string> out;
    for (const Recorded& r : got)
        if (r.kind == 't') out.push_back(r.text);
    return out;
}

TEST(DrawPlan, ATextOverOneAlreadyPaintedIsLeftOutUnlessABoxCoveredIt) {
    Picture p = pixels_picture();
    p.add_text(op(OpKind::Text, 10, 10), "T = 0");  // 35 x 12
    p.add_text(op(OpKind::Text, 30, 15), "T = 1");  // overlaps the first
    p.add_text(op(OpKind::Text, 45, 10), "T = 2");  // touches the first's right edge only
    p.add_text(op(OpKind::Text, 60, 40, 0, 0, Layer::Axes), "100");
    // A key laid over part of the first label: its own text there is kept.
    p.add(op(OpKind::Box, 20, 5, 90, 30, Layer::Legend));
    p.add_text(op(OpKind::Text, 22, 12, 0, 0, Layer::Legend), "key");
    p.add_text(op(OpKind::Text, 5, 8), "x");  // on the part of the first label the box left showing
    p.add_text(op(OpKind::Text, 62, 45), "hidden");
    EXPECT_EQ(texts_of(plan(p)), (std::vector<std::string>{"T = 0", "T = 2", "100", "key"}));
    // Only what is painted keeps room: with the scales hidden "hidden" shows.
    PlanOptions options;
    options.shown = LayerSet::all().without(Layer::Axes);
    EXPECT_EQ(texts_of(plan(p, options)), (std::vector<std::string>{"T = 0", "T = 2", "key", "hidden"}));
}

TEST(DrawPlan, TheCornerLabelOfANewAngleShowsWhereTheOldOneWasErased) {
    Picture p = pixels_picture();
    p.add_text(op(OpKind::Text, 0, 0, 0, 0, Layer::Labels), "angle 30");
    p.add(op(OpKind::Box, 0, 0, 40, 10, Layer::Labels));  // erases the whole label, beyond its own corners
    p.add_text(op(OpKind::Text, 0, 0, 0, 0, Layer::Labels), "angle -45");
    EXPECT_EQ(texts_of(plan(p)), (std::vector<std::string>{"angle 30", "angle -45"}));
}

TEST(DrawPlan, TextsLeftOutAreTheSameWhetherDrawnWholeOrInRuns) {
    Picture p = pixels_picture();
    for (int t = 0; t < 8; ++t)
        p.add_text(op(OpKind::Text, 12.0f * static_cast<float>(t), 50), "T = " + std::to_string(t));
    const std::vector<std::string> whole = texts_of(plan(p));
    EXPECT_EQ(whole, (std::vector<std::string>{"T = 0", "T = 3", "T = 6"}));
    // In two runs that share a room.
    PlanOptions first_run;
    first_run.end = 4;
    TextRoom room;
    first_run.room = &room;
    Recorder a, b;
    plan_picture(p, 0, PlanRect{0, 0, 200, 100}, first_run, FixedMeasure(), a);
    PlanOptions rest;
    rest.room = &room;
    rest.background = false;
    plan_picture(p, 4, PlanRect{0, 0, 200, 100}, rest, FixedMeasure(), b);
    std::vector<std::string> joined = texts_of(a.got);
    for (const std::string& t : texts_of(b.got)) joined.push_back(t);
    EXPECT_EQ(joined, whole);
    // From the middle on with no room given: the operations before counted.
    PlanOptions alone;
    alone.background = false;
    EXPECT_EQ(texts_of(plan(p, alone, 4)), (std::vector<std::string>{"T = 6"}));
}

}  // namespace
}  // namespace diathlasi
