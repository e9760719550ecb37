// Rendering a Picture: adding operations to what is already rendered gives
// the same pixels as rendering everything at once, every pixel of the
// target is painted, and a dot repeated in place looks as if every repeat
// had been painted. All of it holds with the marks painted larger too.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <sstream>
#include <vector>

#include "model/wave_model.h"
#include "surface/core/scripted_dialogs.h"
#include "surface/qt/picture_export.h"
#include "surface/qt/picture_renderer.h"
#include "ui/headless.h"

namespace diathlasi {
namespace {

const QSize kSize(360, 280);

// A lesson with rays and a zoom change: the redraw repeats thousands of
// dots on (0, 0), the uncomputed entries of the front tables.
PlotSurface& lesson() {
    static PlotSurface surface;
    if (surface.picture().empty()) {
        HeadlessLesson l;
        l.angles = {"45", "-10"};
        l.rezoom = 23;
        std::ostringstream notices;
        run_headless_lesson(l, surface, notices);
    }
    return surface;
}

QImage blank(double dpr, QColor fill) {
    QImage image(kSize * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(fill);
    return image;
}

// The plot's two looks: as drawn, and in presentation mode.
std::vector<RenderStyle> both_looks() {
    RenderStyle presentation = default_render_style();
    presentation.marks = MarkScale::presentation();
    return {default_render_style(), presentation};
}

QImage render_in_two(const Picture& picture, std::size_t split, double dpr, const RenderStyle& style) {
    QImage image = blank(dpr, Qt::magenta);
    const QRectF target(QPointF(0, 0), QSizeF(kSize));
    // The first part as a picture of its own, then the rest added to it.
    Picture first;
    first.set_scale(picture.scale());
    for (std::size_t n = 0; n < split; ++n) {
        const DrawOp& op = picture.ops()[n];
        if (op.kind == OpKind::Text)
            first.add_text(op, picture.text_of(op));
        else
            first.add(op);
    }
    {
        QPainter painter(&image);
        render_picture(painter, first, target, style);
    }
    QPainter painter(&image);
    render_picture_ops(painter, picture, split, target, style);
    return image;
}

TEST(PictureRenderer, AddingOperationsGivesTheSamePixelsAsRenderingAllAtOnce) {
    const Picture& picture = lesson().picture();
    // A lesson of thousands of operations (fronts, points, rays), split anywhere.
    ASSERT_GT(picture.size(), 3000u);
    for (const RenderStyle& style : both_looks())
        for (const double dpr : {1.0, 2.0}) {
            const QImage whole = render_picture_image(picture, kSize, dpr, style);
            for (const std::size_t split : {std::size_t{1}, std::size_t{200}, picture.size() / 3, picture.size() / 2,
                                            picture.size() - 1, picture.size()})
                EXPECT_EQ(render_in_two(picture, split, dpr, style), whole)
                    << "split at " << split << ", ratio " << dpr << ", lines x" << style.marks.line_width;
        }
}

TEST(PictureRenderer, PaintsEveryPixelWhateverWasThere) {
    // The picture starts with the medium; the background is left out under it.
    const Picture& picture = lesson().picture();
    ASSERT_EQ(picture.ops().front().kind, OpKind::Box);
    for (const double dpr : {1.0, 1.5, 2.0}) {
        QImage red = blank(dpr, Qt::red), blue = blank(dpr, Qt::blue);
        const QRectF target(QPointF(0, 0), QSizeF(kSize));
        {
            QPainter painter(&red);
            render_picture(painter, picture, target, default_render_style());
        }
        {
            QPainter painter(&blue);
            render_picture(painter, picture, target, default_render_style());
        }
        EXPECT_EQ(red, blue) << "ratio " << dpr;
        EXPECT_EQ(red.pixelColor(red.width() - 2, 1), QColor(Qt::white)) << "ratio " << dpr;
    }
}

// Dots painted one by one as the renderer paints a dot: antialiased, no
// pen, the colour as brush, a circle of the dot's width.
QImage painted_one_by_one(const std::vector<DrawOp>& dots, double dpr, const MarkScale& marks) {
    QImage image = blank(dpr, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    for (const DrawOp& d : dots) {
        painter.setBrush(QColor(d.color.r, d.color.g, d.color.b));
        const double size = d.width * marks.point_of(d.layer);
        painter.drawEllipse(QPointF(d.x1, d.y1), size / 2.0, size / 2.0);
    }
    return image;
}

TEST(PictureRenderer, ADotRepeatedInPlaceLooksAsIfEveryRepeatWasPainted) {
    // User units are the target's pixels, so the dots land where the one by
    // one painting puts them. In a layer painted larger, the dots are larger.
    for (const Layer layer : {Layer::Medium, Layer::Fronts}) {
        Picture picture;
        picture.set_scale(Scale{0, 0, static_cast<float>(kSize.width()), static_cast<float>(kSize.height())});
        std::vector<DrawOp> dots;
        const auto dot = [&](float x, float y, std::uint8_t width, Rgb color, int times) {
            DrawOp op;
            op.kind = OpKind::Point;
            op.x1 = op.x2 = x;
            op.y1 = op.y2 = y;
            op.width = width;
            op.color = color;
            op.layer = layer;
            for (int n = 0; n < times; ++n) {
                picture.add(op);
                dots.push_back(op);
            }
        };
        dot(100.3f, 80.6f, 2, {0, 255, 0}, 400);
        dot(101.1f, 80.2f, 4, {255, 0, 0}, 3);    // overlapping the first
        dot(100.3f, 80.6f, 2, {0, 255, 0}, 400);  // the first again, over the red
        dot(200.0f, 140.0f, 2, {0, 100, 255}, 1);
        dot(200.0f, 140.0f, 5, {0, 100, 255}, 250);  // same place, another width
        // A dot that differs from the settled one before it only by its layer is
        // painted larger, not passed over as a repeat.
        if (layer == Layer::Fronts) {
            DrawOp unscaled;
            unscaled.kind = OpKind::Point;
            unscaled.x1 = unscaled.x2 = 300.0f;
            unscaled.y1 = unscaled.y2 = 60.0f;
            unscaled.width = 2;
            unscaled.color = {200, 0, 200};
            unscaled.layer = Layer::Medium;
            for (int n = 0; n < 300; ++n) {
                picture.add(unscaled);
                dots.push_back(unscaled);
            }
            dot(300.0f, 60.0f, 2, {200, 0, 200}, 2);
        }
        // As drawn, and the larger dots in presentation mode.
        RenderStyle style = default_render_style();
        if (layer == Layer::Fronts) style.marks = MarkScale::presentation();
        for (const double dpr : {1.0, 2.0}) {
            const QImage image = render_picture_image(picture, kSize, dpr, style);
            EXPECT_EQ(image, painted_one_by_one(dots, dpr, style.marks))
                << "ratio " << dpr << ", layer " << layer_name(layer);
        }
    }
}

// Every set of the four layers.
std::vector<LayerSet> every_layer_set() {
    std::vector<LayerSet> sets;
    for (unsigned bits = 0; bits < 16; ++bits) {
        LayerSet set = LayerSet::none();
        for (unsigned l = 0; l < 4; ++l)
            if (bits & (1u << l)) set = set.with(static_cast<Layer>(l));
        sets.push_back(set);
    }
    return sets;
}

TEST(PictureRenderer, RenderingSomeLayersGivesThePixelsOfAPictureOfThoseLayers) {
    const Picture& picture = lesson().picture();
    const QRectF target(QPointF(0, 0), QSizeF(kSize));
    for (const double dpr : {1.0, 2.0}) {
        for (const LayerSet shown : every_layer_set()) {
            const QImage expected = render_picture_image(picture_of_layers(picture, shown), kSize, dpr,
                                                         default_render_style());
            QImage whole = blank(dpr, Qt::magenta);
            {
                QPainter painter(&whole);
                render_picture(painter, picture, target, default_render_style(), shown);
            }
            EXPECT_EQ(whole, expected) << "ratio " << dpr;
            // And in two parts, the second added to the first.
            const std::size_t split = picture.size() / 2;
            Picture first;
            first.set_scale(picture.scale());
            for (std::size_t n = 0; n < split; ++n) first.add_from(picture, picture.ops()[n]);
            QImage added = blank(dpr, Qt::magenta);
            {
                QPainter painter(&added);
                render_picture(painter, first, target, default_render_style(), shown);
                render_picture_ops(painter, picture, split, target, default_render_style(), shown);
            }
            EXPECT_EQ(added, expected) << "ratio " << dpr << ", in two parts";
        }
    }
}

// A lesson with rays and no zoom change: it ends with the last ray's corner
// box, ray and launch direction.
PlotSurface& rays_lesson() {
    static PlotSurface surface;
    if (surface.picture().empty()) {
        HeadlessLesson l;
        l.angles = {"45", "-10", "-75"};
        std::ostringstream notices;
        run_headless_lesson(l, surface, notices);
    }
    return surface;
}

// The pixels that adding the operations from `split` on changes, outside the
// region said to hold them; `changed` counts all it changes.
int changed_outside_region(const Picture& picture, std::size_t split, double dpr, LayerSet shown,
                           const RenderStyle& style, int& changed) {
    const QRectF target(QPointF(0, 0), QSizeF(kSize));
    Picture part;
    part.set_scale(picture.scale());
    for (std::size_t n = 0; n < split; ++n) part.add_from(picture, picture.ops()[n]);
    const QImage before = render_picture_image(picture_of_layers(part, shown), kSize, dpr, style);
    QImage after = before;
    {
        QPainter painter(&after);
        render_picture_ops(painter, picture, split, target, style, shown);
    }
    const QRegion region = picture_ops_region(picture, split, target, style, shown);
    // A region of a few rectangles, not one for every operation.
    EXPECT_LT(region.rectCount(), 200);
    int outside = 0;
    changed = 0;
    for (int y = 0; y < after.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        for (int x = 0; x < after.width(); ++x) {
            if (a[x] == b[x]) continue;
            ++changed;
            // Every logical pixel this device pixel overlaps.
            const QRect logical = QRectF(x / dpr, y / dpr, 1 / dpr, 1 / dpr).toAlignedRect();
            if (!(QRegion(logical) - region).isEmpty()) ++outside;
        }
    }
    return outside;
}

// The plot widget repaints only the region of what was added; every pixel
// the addition changes must lie in it.
TEST(PictureRenderer, TheRegionOfAddedOperationsHoldsEveryPixelTheyChange) {
    const Picture& rezoomed = lesson().picture();
    const Picture& rays = rays_lesson().picture();
    std::size_t corner_box = rays.size();
    while (corner_box > 0 &&
           !(rays.ops()[corner_box - 1].kind == OpKind::Box && rays.ops()[corner_box - 1].layer == Layer::Labels))
        --corner_box;
    ASSERT_GT(corner_box, 0u);
    --corner_box;
    std::size_t first_ray = 0;
    while (first_ray < rezoomed.size() && rezoomed.ops()[first_ray].layer != Layer::Rays) ++first_ray;
    ASSERT_LT(first_ray + 40, rezoomed.size());

    struct Case {
        const char* what;
        const Picture& picture;
        std::size_t split;
    };
    const Case cases[] = {
        {"a new ray with its corner box and label", rays, corner_box},
        {"the rays after a zoom change", rezoomed, first_ray},
        {"part of them", rezoomed, first_ray + 40},
        {"the last few operations", rezoomed, rezoomed.size() - 3},
        {"everything", rezoomed, 0},
    };
    for (const RenderStyle& style : both_looks())
        for (const Case& c : cases)
            for (const double dpr : {1.0, 1.5, 2.0})
                for (const LayerSet shown : {LayerSet::all(), LayerSet::all().without(Layer::Labels)}) {
                    int changed = 0;
                    EXPECT_EQ(changed_outside_region(c.picture, c.split, dpr, shown, style, changed), 0)
                        << c.what << ", ratio " << dpr << ", lines x" << style.marks.line_width;
                    EXPECT_GT(changed, 0) << c.what << ", ratio " << dpr;
                }
    // Nothing added, nothing to repaint.
    EXPECT_TRUE(
        picture_ops_region(rays, rays.size(), QRectF(QPointF(0, 0), QSizeF(kSize)), default_render_style()).isEmpty());
}

}  // namespace
}  // namespace diathlasi

namespace diathlasi {
namespace {

TEST(PictureRenderer, TheCornerBoxErasesTheWholeOfALongerLabelBeforeIt) {
    PlotSurface plot;
    ScriptedDialogs dialogs;
    WaveModel model;
    model.attach(&plot, &dialogs);
    const Settings settings;
    model.run_simulation(settings);
    dialogs.reply("1e300");  // "γωνία = " and 301 digits, across the whole width
    model.ask_launch_angle(settings);
    const QSize size(1000, 800);
    const Picture with_long_label = plot.picture();
    dialogs.reply("5");
    model.ask_launch_angle(settings);
    // As painted normally and in presentation mode, where the labels are larger.
    RenderStyle presentation = default_render_style();
    presentation.marks = MarkScale::presentation();
    for (const RenderStyle& style : {default_render_style(), presentation}) {
        const QImage long_label = render_picture_image(with_long_label, size, 1.0, style);
        const QImage after = render_picture_image(plot.picture(), size, 1.0, style);
        // The top rows right of the short label "γωνία = 5": the digits were
        // there, and only the white of the band above the surface is left.
        int dark_before = 0, dark_after = 0;
        for (int y = 2; y < 30; ++y)
            for (int x = 300; x < size.width(); ++x) {
                dark_before += qGray(long_label.pixel(x, y)) < 128;
                dark_after += qGray(after.pixel(x, y)) < 128;
            }
        EXPECT_GT(dark_before, 100);
        EXPECT_EQ(dark_after, 0);
    }
    model.attach(nullptr, nullptr);
}

}  // namespace
}  // namespace diathlasi
