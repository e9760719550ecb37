/*
 * Turns a drawing plan into an SVG file while it is planned. `SvgSink` receives each primitive
 * (background, fill, dot, segment, text) and writes it at once as one element on a
 * `QXmlStreamWriter`. `write_svg_document` opens the root element, title and a sharp-edged group,
 * runs a body inside that group, and closes it again. `plan_onto` plans one picture into a fresh
 * sink. `write_picture_svg` writes a single picture, and `write_sheet_svg` writes a handout's
 * drawing, covers whatever strays past the drawing's box with background strips, then writes the
 * title panel and the key on top.
 */
#include "surface/qt/svg_writer.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QIODevice>
#include <QXmlStreamWriter>

namespace diathlasi {

namespace {

// Coordinates to a hundredth of a pixel are more than any screen or printer
// shows, and keep the file short.
QString num(double v) {
    // Fixed to two decimals, then trailing zeros and a bare point are cut: 3.10 gives "3.1" and
    // 5.00 gives "5". A tiny negative such as -0.001 becomes "-0.00", then "-0", and the last step
    // turns it into "0".
    QString s = QString::number(v, 'f', 2);
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

// "#rrggbb": the colour's alpha is not written.
QString hex(const QColor& c) { return c.name(QColor::HexRgb); }

class SvgSink : public PrimitiveSink {
public:
    SvgSink(QXmlStreamWriter& xml, const RenderStyle& style) : xml_(xml), style_(style) {}

    // The second rectangle is ignored; only `target` is filled, with the style's background
    // colour.
    void background(const PlanRect& target, const PlanRect&) override {
        // One rectangle: in a vector file the part a box covers costs nothing.
        rect(target, style_.background);
    }

    // The plan colour is resolved through the style before it is written.
    void fill(const PlanRect& r, PlanColor color) override { rect(r, colour(color)); }

    // The repeat check compares the centre, the diameter and the resolved colour for exact
    // equality. It only holds while no other element has been written since the last dot, because
    // every other primitive clears `has_last_dot_`.
    void dot(PlanPoint c, double diameter, PlanColor color) override {
        // A dot repeated in place adds nothing a vector file can show.
        if (has_last_dot_ && c.x == last_dot_.x && c.y == last_dot_.y && diameter == last_diameter_ &&
            colour(color) == last_colour_)
            return;
        xml_.writeEmptyElement(QStringLiteral("circle"));
        xml_.writeAttribute(QStringLiteral("cx"), num(c.x));
        xml_.writeAttribute(QStringLiteral("cy"), num(c.y));
        // SVG wants a radius: a diameter of 3 gives r="1.5".
        xml_.writeAttribute(QStringLiteral("r"), num(diameter / 2));
        xml_.writeAttribute(QStringLiteral("fill"), hex(colour(color)));
        // Smoothed, as the painter draws dots.
        xml_.writeAttribute(QStringLiteral("shape-rendering"), QStringLiteral("auto"));
        // Remembered so that an identical dot straight after this one is skipped.
        has_last_dot_ = true;
        last_dot_ = c;
        last_diameter_ = diameter;
        last_colour_ = colour(color);
    }

    void segment(PlanPoint a, PlanPoint b, double width, LineStyle style, PlanColor color) override {
        // Anything drawn between two equal dots may cover the first one, so the second is written
        // again.
        has_last_dot_ = false;
        xml_.writeEmptyElement(QStringLiteral("line"));
        xml_.writeAttribute(QStringLiteral("x1"), num(a.x));
        xml_.writeAttribute(QStringLiteral("y1"), num(a.y));
        xml_.writeAttribute(QStringLiteral("x2"), num(b.x));
        xml_.writeAttribute(QStringLiteral("y2"), num(b.y));
        xml_.writeAttribute(QStringLiteral("stroke"), hex(colour(color)));
        // Left out at width 1, which is SVG's default stroke width.
        if (width != 1) xml_.writeAttribute(QStringLiteral("stroke-width"), num(width));
        // The painter's dashes: 4 on and 2 off, dots 1 on and 2 off, in
        // line widths (a line thinner than a pixel dashes as one pixel).
        if (style != LineStyle::Solid) {
            // Dashes scale with the width but never drop below one pixel. Dashed at width 0.5
            // gives "4,2"; Dotted at width 3 gives "3,6"; Dashed at width 2 gives "8,4".
            const double unit = width < 1 ? 1 : width;
            const double on = style == LineStyle::Dashed ? 4 : 1;
            xml_.writeAttribute(QStringLiteral("stroke-dasharray"), num(on * unit) + QLatin1Char(',') + num(2 * unit));
        }
    }

    void text(PlanPoint at, const std::string& text, float font_points, double factor, PlanColor color) override {
        has_last_dot_ = false;
        // The font comes from the same `text_font` the style uses elsewhere, so the metrics below
        // match the ones the painter would use.
        const QFont font = text_font(style_, font_points, factor);
        const QFontMetricsF metrics(font);
        // The size in pixels: the font's pixel size when it has one, otherwise its point size at
        // 96 pixels per inch, so 12 pt gives 16 px.
        const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
        xml_.writeStartElement(QStringLiteral("text"));
        xml_.writeAttribute(QStringLiteral("x"), num(at.x));
        // The painter places a text by its top; a file, by its baseline.
        xml_.writeAttribute(QStringLiteral("y"), num(at.y + metrics.ascent()));
        // `QFontInfo` gives the family the font actually resolved to, which may differ from the
        // one the style asked for.
        xml_.writeAttribute(QStringLiteral("font-family"), QFontInfo(font).family());
        xml_.writeAttribute(QStringLiteral("font-size"), num(pixels));
        if (font.bold()) xml_.writeAttribute(QStringLiteral("font-weight"), QStringLiteral("bold"));
        if (font.italic()) xml_.writeAttribute(QStringLiteral("font-style"), QStringLiteral("italic"));
        xml_.writeAttribute(QStringLiteral("fill"), hex(colour(color)));
        // Without this, runs of spaces in the label would collapse into one in the reader.
        xml_.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        xml_.writeCharacters(QString::fromStdString(text));
        xml_.writeEndElement();
    }

private:
    // Every colour goes through `plan_color` with the sink's style, so a palette change reaches
    // all elements.
    QColor colour(PlanColor c) const { return plan_color(c, style_); }

    // Shared by `background` and `fill`; it also clears the dot memory, like every non-dot
    // element.
    void rect(const PlanRect& r, const QColor& fill) {
        has_last_dot_ = false;
        xml_.writeEmptyElement(QStringLiteral("rect"));
        xml_.writeAttribute(QStringLiteral("x"), num(r.x));
        xml_.writeAttribute(QStringLiteral("y"), num(r.y));
        xml_.writeAttribute(QStringLiteral("width"), num(r.w));
        xml_.writeAttribute(QStringLiteral("height"), num(r.h));
        xml_.writeAttribute(QStringLiteral("fill"), hex(fill));
    }

    // Both are references: the sink must not outlive the writer or the style it was built with.
    QXmlStreamWriter& xml_;
    const RenderStyle& style_;
    bool has_last_dot_ = false;
    PlanPoint last_dot_;
    double last_diameter_ = 0;
    QColor last_colour_;
};

}  // namespace

namespace {

// The document around what `body` writes, `width` x `height` large.
template <typename Body>
bool write_svg_document(double width, double height, const QString& title, QIODevice& out, Body body) {
    // The writer streams straight to the device; a failed write shows later in `hasError`.
    QXmlStreamWriter xml(&out);
    // A line for each element, not indented: readable, and no longer than
    // it must be.
    xml.setAutoFormatting(true);
    // Auto-formatting puts each element on its own line; an indent of 0 adds no leading spaces.
    xml.setAutoFormattingIndent(0);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("svg"));
    // Elements are written unprefixed, so the SVG namespace has to be the default one.
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.2"));
    xml.writeAttribute(QStringLiteral("baseProfile"), QStringLiteral("tiny"));
    xml.writeAttribute(QStringLiteral("width"), num(width));
    xml.writeAttribute(QStringLiteral("height"), num(height));
    // A viewBox equal to the size makes one user unit one pixel, so plan coordinates are written
    // unchanged.
    xml.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %2").arg(num(width), num(height)));
    xml.writeTextElement(QStringLiteral("title"), title);
    // Edges on whole pixels stay sharp, as the painter fills them; lines
    // end flat.
    xml.writeStartElement(QStringLiteral("g"));
    xml.writeAttribute(QStringLiteral("shape-rendering"), QStringLiteral("crispEdges"));
    xml.writeAttribute(QStringLiteral("stroke-linecap"), QStringLiteral("butt"));
    // The body writes inside the group; the two end calls below close the group and then `svg`, in
    // that order.
    body(xml);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // True unless the writer met an error, such as a failed write to the device.
    return !xml.hasError();
}

// A new sink for each call, so the dot memory of one picture never suppresses a dot of the next.
// The text measure is built from the same style as the sink, so layout and written font agree.
void plan_onto(QXmlStreamWriter& xml, const PictureView& picture, const PlanRect& target, const RenderStyle& style) {
    PlanOptions options;
    options.marks = style.marks;
    SvgSink sink(xml, style);
    plan_picture(picture, 0, target, options, StyleTextMeasure(style), sink);
}

}  // namespace

bool write_picture_svg(const PictureView& picture, const QRectF& target, const RenderStyle& style, const QString& title,
                       QIODevice& out) {
    // The document takes only the target's width and height; the picture is planned onto the
    // target converted to a plan rectangle.
    return write_svg_document(target.width(), target.height(), title, out,
                              [&](QXmlStreamWriter& xml) { plan_onto(xml, picture, to_plan_rect(target), style); });
}

bool write_sheet_svg(const Handout& handout, const SheetLayout& sheet, const RenderStyle& style, const QString& title,
                     QIODevice& out) {
    // The sheet's full size becomes the document's size and viewBox.
    return write_svg_document(sheet.width, sheet.height, title, out, [&](QXmlStreamWriter& xml) {
        const auto box = [&](const PlanRect& r) {
            // Empty strips are skipped: a drawing that touches the sheet's top leaves a top strip
            // of zero height, and no element is written for it.
            if (r.is_empty()) return;
            xml.writeEmptyElement(QStringLiteral("rect"));
            xml.writeAttribute(QStringLiteral("x"), num(r.x));
            xml.writeAttribute(QStringLiteral("y"), num(r.y));
            xml.writeAttribute(QStringLiteral("width"), num(r.w));
            xml.writeAttribute(QStringLiteral("height"), num(r.h));
            xml.writeAttribute(QStringLiteral("fill"), hex(style.background));
        };
        // Each part is a group moved to its box and scaled. The picture is planned on the box
        // divided by the scale, so a 200 x 100 box at scale 2 is planned on 100 x 50 and scaled
        // back up to fill the box.
        const auto part = [&](const PictureView& picture, const SheetPart& at) {
            if (!at.present() || picture.empty()) return;
            xml.writeStartElement(QStringLiteral("g"));
            QString transform = QStringLiteral("translate(%1 %2)").arg(num(at.at.x), num(at.at.y));
            // Written with six significant digits rather than through `num`: num would round a
            // scale of 1.23456 to 1.23, which shifts the far edge of a large part.
            if (at.scale != 1) transform += QStringLiteral(" scale(%1)").arg(QString::number(at.scale, 'g', 6));
            xml.writeAttribute(QStringLiteral("transform"), transform);
            plan_onto(xml, picture, PlanRect{0, 0, at.at.w / at.scale, at.at.h / at.scale}, style);
            xml.writeEndElement();
        };
        // The whole sheet is painted first, so any area no part covers shows the background.
        box(PlanRect{0, 0, sheet.width, sheet.height});
        part(handout.drawing, sheet.drawing);
        // Four strips around the drawing's box (above, below, left and right) cover what the
        // drawing drew beyond it. They come after the drawing and before the other parts.
        const PlanRect& d = sheet.drawing.at;
        box(PlanRect{0, 0, sheet.width, d.top()});
        box(PlanRect{0, d.bottom(), sheet.width, sheet.height - d.bottom()});
        box(PlanRect{0, d.top(), d.left(), d.h});
        box(PlanRect{d.right(), d.top(), sheet.width - d.right(), d.h});
        // Drawn after the strips, so the title panel and the key are never covered by them.
        part(sheet.title_panel, sheet.title);
        part(handout.key, sheet.key);
    });
}

}  // namespace diathlasi
