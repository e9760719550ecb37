// The plot with overlays: one picture that grows with the lesson, shown
// exactly as render_picture draws it however it came about, and a medium
// that the shaded layers cover left undrawn without a pixel changing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <memory>

#include "model/lesson_overlays.h"
#include "model/wave_model.h"
#include "plot_rig.h"
#include "surface/core/overlaid_picture.h"
#include "surface/core/scripted_dialogs.h"
#include "surface/qt/picture_export.h"
#include "surface/qt/plot_widget.h"

namespace diathlasi {
namespace {

bool same_ops(const Picture& a, const Picture& b) {
    if (a.size() != b.size()) return false;
    return starts_with(a, b);
}

class OverlaidPlotTest : public PlotRig {
protected:
    void SetUp() override {
        PlotRig::SetUp();
        model.run_simulation(settings);
    }

    OverlayPictures overlays(const LessonOverlays& on) const {
        return draw_lesson_overlays(on, model.state(), plot->surface().picture(), plot->width(), plot->height(),
                                    nullptr, " T = ");
    }
    void set(const LessonOverlays& on) {
        OverlayPictures o = overlays(on);
        plot->set_overlays(std::move(o.under), std::move(o.over));
    }
    RenderStyle style() const { return plot->render_style(); }
    QImage rendered(const Picture& p) const { return image_of(p, style()); }
};

TEST_F(OverlaidPlotTest, GrowsWithTheLessonAndShowsExactlyWhatItSaves) {
    const LessonOverlays on{4.0, true, false};
    set(on);
    // Set afresh: as compose_picture puts them.
    const OverlayPictures first = overlays(on);
    EXPECT_TRUE(same_ops(plot->shown_picture(), compose_picture(plot->surface().picture(), first.under, first.over)));
    EXPECT_EQ(shown(), rendered(plot->shown_picture()));

    // A new ray, then its layered polyline: both added at the end, in that
    // order, and the image follows them without being rendered afresh.
    for (const char* degrees : {"45", "-10"}) {
        const Picture before = plot->shown_picture();
        const std::size_t lesson_before = plot->surface().picture().size();
        new_ray(degrees);
        const OverlayPictures now = overlays(on);
        ASSERT_TRUE(starts_with(now.over, first.over));
        plot->set_overlays(now.under, now.over);
        const Picture after = plot->shown_picture();
        ASSERT_TRUE(starts_with(after, before)) << degrees;
        const std::size_t added_lesson = plot->surface().picture().size() - lesson_before;
        ASSERT_GT(added_lesson, 0u);
        std::size_t k = before.size();
        for (std::size_t i = 0; i < added_lesson; ++i, ++k) EXPECT_NE(after.ops()[k].layer, Layer::LayeredRays);
        ASSERT_LT(k, after.size());
        for (; k < after.size(); ++k) EXPECT_EQ(after.ops()[k].layer, Layer::LayeredRays);
        EXPECT_EQ(shown(), rendered(after)) << "after the ray at " << degrees;
    }

    // Overlays replaced (the exact fronts off): composed afresh.
    set({4.0, false, false});
    const OverlayPictures plain = overlays({4.0, false, false});
    EXPECT_TRUE(same_ops(plot->shown_picture(), compose_picture(plot->surface().picture(), plain.under, plain.over)));
    EXPECT_EQ(shown(), rendered(plot->shown_picture()));
    // None at all: the lesson's picture itself.
    plot->set_overlays({}, {});
    EXPECT_TRUE(same_ops(plot->shown_picture(), plot->surface().picture()));
    EXPECT_EQ(shown(), rendered(plot->surface().picture()));
}

TEST_F(OverlaidPlotTest, AClearOfTheLessonComposesAfresh) {
    OverlaidPicture overlaid;
    const OverlayPictures o = overlays({2.0, true, false});
    EXPECT_EQ(overlaid.set_overlays(o.under, o.over), OverlaidPicture::Change::Replaced);
    EXPECT_EQ(overlaid.set_overlays(o.under, o.over), OverlaidPicture::Change::None);
    overlaid.runs(plot->surface().picture());
    const std::uint64_t generation = overlaid.generation();
    settings.gradient = 10;
    plot->surface().clear();
    model.run_simulation(settings);
    const Picture again = overlaid.flattened(plot->surface().picture());
    EXPECT_NE(overlaid.generation(), generation);
    EXPECT_TRUE(same_ops(again, compose_picture(plot->surface().picture(), o.under, o.over)));
    // The lesson's operations are shown from the lesson's own picture, not a copy.
    const auto held = [&overlaid](const Picture* p) {
        for (const PictureView* view : {&overlaid.under(), &overlaid.over()})
            for (const PictureView::Run& run : view->runs())
                if (run.picture == p) return true;
        return false;
    };
    for (const OverlaidPicture::Run& run : overlaid.runs(plot->surface().picture()))
        EXPECT_TRUE(run.picture == &plot->surface().picture() || held(run.picture));
    // Overlays that lose operations are no growth.
    Picture fewer = o.over;
    fewer.clear();
    EXPECT_EQ(overlaid.set_overlays(o.under, fewer), OverlaidPicture::Change::Replaced);
}

TEST_F(OverlaidPlotTest, AMediumCoveredByItsLayersIsLeftUndrawnWithTheSamePixels) {
    const Picture& lesson = plot->surface().picture();
    ASSERT_EQ(lesson.ops().front().layer, Layer::Medium);
    const auto without_medium = [](const Picture& p) {
        return picture_of_layers(p, LayerSet::all().without(Layer::Medium));
    };
    // Layers across the view: the medium is nowhere to be seen.
    const OverlayPictures o = overlays({3.0, false, false});
    const Picture whole = compose_picture(lesson, o.under, o.over);
    const QImage image = rendered(whole);
    EXPECT_EQ(image, rendered(without_medium(whole)));
    const QColor medium(kMediumColor.r, kMediumColor.g, kMediumColor.b);
    const QPoint below_surface(image.width() * 9 / 10, image.height() * 9 / 10);
    EXPECT_NE(image.pixelColor(below_surface), medium);

    // Layers across half the view: the medium shows on the other half.
    PlotSurface half;
    half.set_layer(Layer::MediumLayers);
    draw_medium_layers(half, 0.25, 3.0, -200, 0, -400);
    const Picture partly = compose_picture(lesson, half.picture(), Picture());
    const QImage partly_image = rendered(partly);
    EXPECT_NE(partly_image, rendered(without_medium(partly)));
    EXPECT_EQ(partly_image.pixelColor(below_surface), medium);
}

}  // namespace
}  // namespace diathlasi
