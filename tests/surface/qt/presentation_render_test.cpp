// Presentation mode paints the lesson's marks larger: the picture's
// operations stay as the model drew them, only their painting changes, and
// without the mode nothing is painted otherwise than before.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <memory>
#include <sstream>

#include "../../ui/window_fixture.h"
#include "model/wave_model.h"
#include "plot_rig.h"
#include "surface/core/picture_json.h"
#include "surface/qt/picture_export.h"
#include "surface/qt/picture_renderer.h"
#include "surface/qt/plot_widget.h"
#include "ui/headless.h"

namespace diathlasi {
namespace {

const QSize kSize(200, 160);

RenderStyle presentation_style() {
    RenderStyle style = default_render_style();
    style.marks = MarkScale::presentation();
    return style;
}

// The rectangle of pixels at least half covered by black ink on the white
// background (an antialiased edge counts by how much of it is covered).
QRect ink(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    return box;
}

TEST(PresentationMarks, PaintsTheLessonsMarksLargerAndNothingElse) {
    // User units are pixels, y downward.
    const auto op = [](OpKind kind, Layer layer, std::uint8_t width, float x2, float y2) {
        DrawOp o;
        o.kind = kind;
        o.layer = layer;
        o.width = width;
        o.x1 = 40;
        o.y1 = 60;
        o.x2 = x2;
        o.y2 = y2;
        o.has_color = false;
        // A point centred on a pixel, so that its ink is alike on all sides.
        if (kind == OpKind::Point) o.x1 = o.x2 = 40.5f, o.y1 = o.y2 = 60.5f;
        return o;
    };
    struct Case {
        const char* what;
        DrawOp op;
        double factor;  // how much larger its ink is across (1: unchanged)
        bool across;    // measured across (a width) or down (a height)
    };
    const MarkScale marks = MarkScale::presentation();
    DrawOp label = op(OpKind::Text, Layer::Labels, 1, 0, 0);
    label.font_size = 14;
    DrawOp legend_text = label;
    legend_text.layer = Layer::Legend;
    DrawOp default_size_label = label;
    default_size_label.font_size = 0;
    const Case cases[] = {
        {"a front line", op(OpKind::Line, Layer::Fronts, 1, 160, 60), marks.line_width, false},
        {"a ray of width 2", op(OpKind::Line, Layer::Rays, 2, 160, 60), marks.line_width, false},
        {"the launch direction", op(OpKind::Line, Layer::Labels, 1, 40, 140), marks.line_width, true},
        {"the source mark", op(OpKind::Point, Layer::Fronts, 5, 0, 0), marks.point_size, true},
        {"a front point", op(OpKind::Point, Layer::Fronts, 2, 0, 0), marks.point_size, true},
        {"a one-pixel point", op(OpKind::Point, Layer::Fronts, 1, 0, 0), marks.point_size, true},
        {"a step label", label, marks.text_size, false},
        {"a label of the default size", default_size_label, marks.text_size, false},
        {"the box that clears the corner label", op(OpKind::Box, Layer::Labels, 1, 100, 90), marks.box_size, true},
        {"a line of the axes", op(OpKind::Line, Layer::Axes, 1, 160, 60), 1, false},
        {"a text of the legend", legend_text, 1, false},
        {"the medium", op(OpKind::Box, Layer::Medium, 1, 160, 140), 1, false},
        {"a point of the medium", op(OpKind::Point, Layer::Medium, 2, 0, 0), 1, true},
    };
    for (const Case& c : cases) {
        Picture picture;
        picture.set_scale(Scale{0, 0, static_cast<float>(kSize.width()), static_cast<float>(kSize.height())});
        if (c.op.kind == OpKind::Text)
            picture.add_text(c.op, "T = 12");
        else
            picture.add(c.op);
        const QImage normal = render_picture_image(picture, kSize, 1, default_render_style());
        const QImage larger = render_picture_image(picture, kSize, 1, presentation_style());
        const QRect a = ink(normal), b = ink(larger);
        ASSERT_FALSE(a.isEmpty()) << c.what;
        if (c.factor == 1) {
            EXPECT_EQ(larger, normal) << c.what;
            continue;
        }
        const double before = c.across ? a.width() : a.height();
        const double after = c.across ? b.width() : b.height();
        // To a pixel, or a tenth for texts, whose glyphs round their own way.
        const double slack = c.op.kind == OpKind::Text ? 0.1 * after : 1.0;
        EXPECT_NEAR(after, before * c.factor, slack) << c.what << ": " << before << " -> " << after;
        // Where it stands does not move: the centre of a line or a point,
        // the top-left corner of a text or a box.
        if (c.op.kind == OpKind::Text) {
            EXPECT_NEAR(b.top(), a.top(), 6) << c.what;
            EXPECT_NEAR(b.left(), a.left(), 3) << c.what;
        } else if (c.op.kind == OpKind::Box) {
            EXPECT_EQ(b.topLeft(), a.topLeft()) << c.what;
            EXPECT_NEAR(b.height(), a.height() * c.factor, 1) << c.what;
        } else {
            EXPECT_NEAR(b.center().x(), a.center().x(), 1) << c.what;
            EXPECT_NEAR(b.center().y(), a.center().y(), 1) << c.what;
        }
    }
}

TEST(PresentationMarks, WithoutTheModeEveryPixelIsAsBefore) {
    // A whole lesson: medium, points, fronts, labels, rays, a zoom change.
    PlotSurface surface;
    HeadlessLesson lesson;
    lesson.angles = {"45", "-10"};
    lesson.rezoom = 23;
    std::ostringstream notices;
    run_headless_lesson(lesson, surface, notices);
    const Picture& picture = surface.picture();
    // No layer scaled, or factors of one everywhere: the pixels of the
    // renderer as it always was.
    RenderStyle ones = default_render_style();
    ones.marks.layers = LayerSet::all();
    const QImage normal = render_picture_image(picture, kSize * 2, 1, default_render_style());
    EXPECT_EQ(render_picture_image(picture, kSize * 2, 1, ones), normal);
    EXPECT_NE(render_picture_image(picture, kSize * 2, 1, presentation_style()), normal);
}

class PresentationPlotTest : public PlotRig {
protected:
    QImage rendered(const RenderStyle& style) const { return image_of(plot->surface().picture(), style); }
    RenderStyle style(bool presentation) const {
        RenderStyle s;
        s.foreground = plot->palette().color(QPalette::WindowText);
        s.font = plot->font();
        if (presentation) {
            s.marks = MarkScale::presentation();
            // The mode's own palette, unless it was switched off.
            s.palette = Palette::Contrast;
        }
        return s;
    }
};

TEST_F(PresentationPlotTest, SwitchingRendersThePlotAgainFromTheSamePicture) {
    model.run_simulation(settings);
    dialogs.reply("-20");
    model.ask_launch_angle(settings);
    const std::string ops = picture_to_json(plot->surface().picture());
    const QImage normal = shown();
    ASSERT_EQ(normal, rendered(style(false)));
    QSignalSpy changed(plot.get(), &PlotWidget::presentation_changed);

    plot->set_presentation(true);
    EXPECT_TRUE(plot->presentation());
    EXPECT_EQ(plot->render_style().marks.line_width, MarkScale::presentation().line_width);
    const QImage larger = shown();
    EXPECT_EQ(larger, rendered(style(true)));
    EXPECT_NE(larger, normal);
    plot->set_presentation(true);  // no change, no signal
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toBool(), true);

    // What is drawn in the mode is added in its look; the picture is the one
    // a plot without the mode gets.
    dialogs.reply("-50");
    model.ask_launch_angle(settings);
    EXPECT_EQ(shown(), rendered(style(true)));
    plot->set_presentation(false);
    EXPECT_EQ(shown(), rendered(style(false)));
    EXPECT_EQ(changed.count(), 2);

    PlotWidget plain;
    plain.resize(plot->size());
    WaveModel other;
    ScriptedDialogs other_dialogs;
    other.attach(&plain.surface(), &other_dialogs);
    other.run_simulation(settings);
    other_dialogs.reply("-20");
    other.ask_launch_angle(settings);
    EXPECT_EQ(picture_to_json(plain.surface().picture()), ops);
    other_dialogs.reply("-50");
    other.ask_launch_angle(settings);
    EXPECT_EQ(picture_to_json(plain.surface().picture()), picture_to_json(plot->surface().picture()));
    EXPECT_EQ(plain.grab().toImage().convertToFormat(QImage::Format_RGB32), shown());
    other.attach(nullptr, nullptr);
}

TEST_F(PresentationPlotTest, WhatIsSavedOrCopiedLooksAsThePlotShowsIt) {
    model.run_simulation(settings);
    plot->set_presentation(true);
    QTemporaryDir dir;
    ASSERT_TRUE(plot->save_picture_to(dir.filePath("plot.png")).ok);
    EXPECT_EQ(QImage(dir.filePath("plot.png")).convertToFormat(QImage::Format_RGB32), shown());
}

}  // namespace
}  // namespace diathlasi
