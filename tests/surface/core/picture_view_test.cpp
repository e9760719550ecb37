// A view shows several pictures as one without copying them: whatever is
// made of it (the drawing plan, the JSON form) is what the same pictures
// copied into one give, and it refers to the pictures themselves.
#include "surface/core/picture_view.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "surface/core/draw_plan.h"
#include "surface/core/picture_json.h"

namespace diathlasi {
namespace {

Picture framed() {
    Picture p;
    p.set_scale(Scale{0, 0, 200, 100});
    return p;
}

DrawOp op(OpKind kind, Layer layer, float x1, float y1, float x2 = 0, float y2 = 0) {
    DrawOp o;
    o.kind = kind;
    o.layer = layer;
    o.x1 = x1;
    o.y1 = y1;
    o.x2 = x2;
    o.y2 = y2;
    return o;
}

// The lesson: the medium (ground) across the whole target, a corner label,
// a ray, a new corner box that erases the label, a step label.
Picture lesson() {
    Picture p = framed();
    p.add(op(OpKind::Box, Layer::Medium, 0, 0, 200, 100));
    p.add_text(op(OpKind::Text, Layer::Labels, 2, 2), "angle = -30");
    p.add(op(OpKind::Line, Layer::Rays, 10, 10, 150, 80));
    p.add(op(OpKind::Box, Layer::Labels, 0, 0, 20, 10));
    p.add_text(op(OpKind::Text, Layer::Labels, 2, 2), "angle = 5");
    p.add_text(op(OpKind::Text, Layer::Fronts, 100, 50), " T = 3");
    return p;
}

// Over the ground: boxes that cover the medium wholly (so that the plan
// leaves the medium out), and a faint line.
Picture under() {
    Picture p = framed();
    p.add(op(OpKind::Box, Layer::MediumLayers, 0, 0, 200, 50));
    p.add(op(OpKind::Box, Layer::MediumLayers, 0, 50, 200, 100));
    p.add(op(OpKind::Line, Layer::Previous, 0, 90, 190, 0));
    return p;
}

// On top: a text where the step label is (left out by the plan), a line.
Picture over() {
    Picture p = framed();
    p.add_text(op(OpKind::Text, Layer::ExactFronts, 101, 51), " T = 3");
    p.add(op(OpKind::Line, Layer::LayeredRays, 5, 5, 60, 90));
    return p;
}

class FixedMeasure : public TextMeasure {
public:
    PlanRect text_box(const std::string& text, float, double factor, PlanPoint at) const override {
        return {at.x, at.y, 7.0 * static_cast<double>(text.size()) * factor, 12.0 * factor};
    }
};

// Every primitive as a line of text.
class Recorder : public PrimitiveSink {
public:
    std::ostringstream got;
    void background(const PlanRect& t, const PlanRect& k) override {
        got << "background " << t.w << ' ' << t.h << " kept " << k.x << ' ' << k.y << ' ' << k.w << ' ' << k.h << '\n';
    }
    void fill(const PlanRect& r, PlanColor) override {
        got << "fill " << r.x << ' ' << r.y << ' ' << r.w << ' ' << r.h << '\n';
    }
    void dot(PlanPoint c, double d, PlanColor) override { got << "dot " << c.x << ' ' << c.y << ' ' << d << '\n'; }
    void segment(PlanPoint a, PlanPoint b, double w, LineStyle, PlanColor) override {
        got << "segment " << a.x << ' ' << a.y << ' ' << b.x << ' ' << b.y << ' ' << w << '\n';
    }
    void text(PlanPoint at, const std::string& t, float, double, PlanColor) override {
        got << "text " << at.x << ' ' << at.y << ' ' << t << '\n';
    }
};

std::string plan_of(const PictureView& view, LayerSet shown = LayerSet::all()) {
    PlanOptions options;
    options.shown = shown;
    Recorder sink;
    plan_picture(view, 0, PlanRect{0, 0, 200, 100}, options, FixedMeasure(), sink);
    return sink.got.str();
}

// The lesson cut into runs where a view of it may be cut.
PictureView in_pieces(const Picture& p, const std::vector<std::size_t>& cuts) {
    PictureView view;
    view.set_frame_of(p);
    std::size_t from = 0;
    for (const std::size_t cut : cuts) {
        view.add(p, from, cut);
        from = cut;
    }
    view.add(p, from);
    return view;
}

TEST(PictureView, ComposedIsWhatTheCopyComposedGivesInEveryForm) {
    const Picture base = lesson(), below = under(), above = over(), none = framed();
    // The leading ground in a piece of its own, cut inside the lesson, or
    // the lesson whole.
    const std::vector<std::vector<std::size_t>> cuts = {{}, {1}, {1, 2}, {3, 4, 5}, {0, 6}};
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.size());
        const PictureView pieces = in_pieces(base, cut);
        for (const auto& [u, o] : {std::pair{&below, &above}, {&none, &above}, {&below, &none}, {&none, &none}}) {
            const PictureView view = compose_view(pieces, *u, *o);
            const Picture copy = compose_picture(base, *u, *o);
            ASSERT_EQ(view.size(), copy.size());
            EXPECT_EQ(picture_to_json(view), picture_to_json(copy));
            EXPECT_EQ(plan_of(view), plan_of(copy));
            EXPECT_EQ(plan_of(view, LayerSet::all().without(Layer::MediumLayers)),
                      plan_of(copy, LayerSet::all().without(Layer::MediumLayers)));
            EXPECT_EQ(picture_to_json(view.flattened()), picture_to_json(copy));
        }
    }
    // The plan is not a trivial one: the medium is left out under the layers,
    // the new box erases the old label, the overlay's label gives way.
    const std::string plan = plan_of(compose_view(base, below, above));
    EXPECT_EQ(plan.find("fill 0 0 200 100"), std::string::npos) << plan;
    EXPECT_NE(plan.find("text 2 2 angle = 5"), std::string::npos) << plan;
    EXPECT_EQ(plan.find("text 101 51"), std::string::npos) << plan;
}

TEST(PictureView, RefersToThePicturesItShowsAndKeepsWhatItIsGiven) {
    const Picture base = lesson(), below = under();
    PictureView view = compose_view(base, below, PictureView());
    for (const PictureView::Run& run : view.runs()) EXPECT_TRUE(run.picture == &base || run.picture == &below);
    EXPECT_EQ(view.runs().size(), 3u);  // the ground, the layers, the rest of the lesson

    // A picture kept by a view lives as long as any view made of it.
    PictureView made;
    {
        PictureView key;
        key.set_frame_of(base);
        Picture legend = framed();
        legend.add_text(op(OpKind::Text, Layer::Legend, 150, 80), "key");
        key.add(key.keep(std::move(legend)));
        made = compose_view(view, PictureView(), key);
    }
    const std::string json = picture_to_json(made);
    EXPECT_NE(json.find("\"key\""), std::string::npos) << json;
    EXPECT_EQ(made.size(), base.size() + below.size() + 1);
}

}  // namespace
}  // namespace diathlasi
