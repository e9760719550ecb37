// Rendering a Picture: adding operations to what is already rendered gives
// the same pixels as rendering everything at once, every pixel of the
// target is painted, and a dot repeated in place looks as if every repeat
// had been painted.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <sstream>
#include <vector>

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

QImage render_in_two(const Picture& picture, std::size_t split, double dpr) {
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
        render_picture(painter, first, target, default_render_style());
    }
    QPainter painter(&image);
    render_picture_ops(painter, picture, split, target, default_render_style());
    return image;
}

TEST(PictureRenderer, AddingOperationsGivesTheSamePixelsAsRenderingAllAtOnce) {
    const Picture& picture = lesson().picture();
    ASSERT_GT(picture.size(), 5000u);
    for (const double dpr : {1.0, 2.0}) {
        const QImage whole = render_picture_image(picture, kSize, dpr, default_render_style());
        for (const std::size_t split : {std::size_t{1}, std::size_t{200}, picture.size() / 3, picture.size() / 2,
                                        picture.size() - 1, picture.size()})
            EXPECT_EQ(render_in_two(picture, split, dpr), whole) << "split at " << split << ", ratio " << dpr;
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
QImage painted_one_by_one(const std::vector<DrawOp>& dots, double dpr) {
    QImage image = blank(dpr, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    for (const DrawOp& d : dots) {
        painter.setBrush(QColor(d.color.r, d.color.g, d.color.b));
        painter.drawEllipse(QPointF(d.x1, d.y1), d.width / 2.0, d.width / 2.0);
    }
    return image;
}

TEST(PictureRenderer, ADotRepeatedInPlaceLooksAsIfEveryRepeatWasPainted) {
    // User units are the target's pixels, so the dots land where the one by
    // one painting puts them.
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
    for (const double dpr : {1.0, 2.0}) {
        const QImage image = render_picture_image(picture, kSize, dpr, default_render_style());
        EXPECT_EQ(image, painted_one_by_one(dots, dpr)) << "ratio " << dpr;
    }
}

}  // namespace
}  // namespace diathlasi
