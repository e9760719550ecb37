#include "surface/qt/picture_renderer.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <vector>

namespace diathlasi {

namespace {

QColor to_qcolor(const Rgb& c) { return QColor(c.r, c.g, c.b); }

Qt::PenStyle to_pen_style(LineStyle s) {
    switch (s) {
        case LineStyle::Dashed: return Qt::DashLine;
        case LineStyle::Dotted: return Qt::DotLine;
        case LineStyle::Solid: break;
    }
    return Qt::SolidLine;
}

QPointF to_qpoint(PlanPoint p) { return {p.x, p.y}; }

}  // namespace

QFont text_font(const RenderStyle& style, float font_points, double factor) {
    QFont font = style.font;
    if (font_points > 0) font.setPointSizeF(font_points);
    if (factor != 1) {
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * factor);
        else if (font.pixelSize() > 0)
            font.setPixelSize(std::max(1, qRound(font.pixelSize() * factor)));
    }
    return font;
}

PlanRect StyleTextMeasure::text_box(const std::string& text, float font_points, double factor, PlanPoint at) const {
    return to_plan_rect(QFontMetricsF(text_font(style_, font_points, factor))
                            .boundingRect(QRectF(to_qpoint(at), QSizeF(1e5, 1e5)), Qt::AlignLeft | Qt::AlignTop,
                                          QString::fromStdString(text)));
}

RenderStyle default_render_style() {
    RenderStyle style;
    style.foreground = QApplication::palette().color(QPalette::WindowText);
    style.font = QApplication::font();
    return style;
}

namespace {

// Paints the primitives of the draw plan, with two savings that leave every
// pixel as it was:
//  - it sets on the painter only what differs from the last primitive, so a
//    run of points or segments of one colour costs no pen, brush or hint
//    changes; the painter's state at each drawing call is the same as if
//    every primitive set its whole state;
//  - where it can read the pixels back (an image), it stops repeating a dot
//    once a repeat has left the pixels under it unchanged. A redraw after a
//    zoom change draws every point of the tables, and the thousands not
//    computed all lie on (0, 0): one antialiased dot blended over itself
//    until it settles. The same dot over the same pixels gives the same
//    pixels, so once a repeat changes nothing, no later one can.
class QPainterSink : public PrimitiveSink {
public:
    QPainterSink(QPainter& painter, const RenderStyle& style, double ratio)
        : painter_(painter), style_(style), ratio_(ratio) {
        pen_.setCapStyle(Qt::FlatCap);
        // The pixels the painter writes, when they are an image, with the
        // device pixel ratio in the device transform.
        QPaintEngine* engine = painter.paintEngine();
        QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
        if (engine && engine->type() == QPaintEngine::Raster && device && device->devType() == QInternal::Image &&
            !painter.viewTransformEnabled()) {
            image_ = static_cast<const QImage*>(device);
            to_device_ = painter.worldTransform() * painter.deviceTransform();
        }
    }

    void background(const PlanRect& target, const PlanRect& kept) override {
        const QRectF t = to_qrectf(target);
        // Leaving out the part the first box covers is only the same when
        // that box paints over whatever lies there.
        if (!kept.is_empty() && painter_.opacity() == 1 &&
            painter_.compositionMode() == QPainter::CompositionMode_SourceOver) {
            const QRectF inner = to_qrectf(kept);
            painter_.fillRect(QRectF(t.left(), t.top(), t.width(), inner.top() - t.top()), style_.background);
            painter_.fillRect(QRectF(t.left(), inner.bottom(), t.width(), t.bottom() - inner.bottom()),
                              style_.background);
            painter_.fillRect(QRectF(t.left(), inner.top(), inner.left() - t.left(), inner.height()),
                              style_.background);
            painter_.fillRect(QRectF(inner.right(), inner.top(), t.right() - inner.right(), inner.height()),
                              style_.background);
            return;
        }
        painter_.fillRect(t, style_.background);
    }

    void fill(const PlanRect& rect, PlanColor color) override {
        has_last_dot_ = false;
        antialias(false);
        painter_.fillRect(to_qrectf(rect), qcolor(color));
    }

    void dot(PlanPoint centre, double diameter, PlanColor color) override {
        const QPointF c = to_qpoint(centre);
        const QColor fill = qcolor(color);
        antialias(true);
        no_pen();
        brush(fill);
        const bool repeat = image_ && image_->depth() == 32 && has_last_dot_ && c == last_centre_ &&
                            diameter == last_diameter_ && fill == last_colour_;
        if (repeat && dot_settled_) return;
        const QRect block = repeat ? dot_block(c, diameter) : QRect();
        if (repeat) save_block(block);
        painter_.drawEllipse(c, diameter / 2, diameter / 2);
        dot_settled_ = repeat && block_unchanged(block);
        last_centre_ = c;
        last_diameter_ = diameter;
        last_colour_ = fill;
        has_last_dot_ = true;
    }

    void segment(PlanPoint a, PlanPoint b, double width, LineStyle style, PlanColor color) override {
        has_last_dot_ = false;
        antialias(false);
        line_pen(qcolor(color), width, style);
        no_brush();
        painter_.drawLine(to_qpoint(a), to_qpoint(b));
    }

    void text(PlanPoint at, const std::string& text, float font_points, double factor, PlanColor color) override {
        has_last_dot_ = false;
        antialias(true);
        painter_.setRenderHint(QPainter::TextAntialiasing, true);
        painter_.setFont(text_font(style_, font_points, factor * ratio_));
        painter_.setPen(qcolor(color));
        pen_kind_ = PenKind::Unknown;
        painter_.drawText(QRectF(to_qpoint(at), QSizeF(1e5, 1e5)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                          QString::fromStdString(text));
    }

private:
    enum class PenKind { Unknown, None, Line };
    enum class BrushKind { Unknown, None, Color };

    QColor qcolor(PlanColor c) const { return plan_color(c, style_); }

    void antialias(bool on) {
        if (antialias_ == (on ? 1 : 0)) return;
        painter_.setRenderHint(QPainter::Antialiasing, on);
        antialias_ = on ? 1 : 0;
    }
    void no_pen() {
        if (pen_kind_ == PenKind::None) return;
        painter_.setPen(Qt::NoPen);
        pen_kind_ = PenKind::None;
    }
    void line_pen(const QColor& color, double width, LineStyle style) {
        if (pen_kind_ == PenKind::Line && pen_color_ == color && pen_width_ == width && pen_style_ == style) return;
        pen_.setColor(color);
        pen_.setWidthF(width);
        pen_.setStyle(to_pen_style(style));
        painter_.setPen(pen_);
        pen_kind_ = PenKind::Line;
        pen_color_ = color;
        pen_width_ = width;
        pen_style_ = style;
    }
    void brush(const QColor& color) {
        if (brush_kind_ == BrushKind::Color && brush_color_ == color) return;
        painter_.setBrush(color);
        brush_kind_ = BrushKind::Color;
        brush_color_ = color;
    }
    void no_brush() {
        if (brush_kind_ == BrushKind::None) return;
        painter_.setBrush(Qt::NoBrush);
        brush_kind_ = BrushKind::None;
    }

    // The image pixels a dot of width `w` centred at `c` can touch.
    QRect dot_block(const QPointF& c, double w) const {
        const double reach = w / 2 + 1;
        const QRect r = to_device_.mapRect(QRectF(c.x() - reach, c.y() - reach, 2 * reach, 2 * reach)).toAlignedRect();
        return r.adjusted(-1, -1, 1, 1).intersected(image_->rect());
    }
    void save_block(const QRect& r) {
        saved_.resize(static_cast<std::size_t>(r.width()) * static_cast<std::size_t>(r.height()));
        QRgb* out = saved_.data();
        for (int y = r.top(); y <= r.bottom(); ++y, out += r.width()) {
            const QRgb* row = reinterpret_cast<const QRgb*>(image_->constScanLine(y)) + r.left();
            std::copy(row, row + r.width(), out);
        }
    }
    bool block_unchanged(const QRect& r) const {
        const QRgb* in = saved_.data();
        for (int y = r.top(); y <= r.bottom(); ++y, in += r.width()) {
            const QRgb* row = reinterpret_cast<const QRgb*>(image_->constScanLine(y)) + r.left();
            if (!std::equal(row, row + r.width(), in)) return false;
        }
        return true;
    }

    QPainter& painter_;
    const RenderStyle& style_;
    const double ratio_;
    QPen pen_;
    int antialias_ = -1;  // unknown until set
    PenKind pen_kind_ = PenKind::Unknown;
    QColor pen_color_;
    double pen_width_ = 0;
    LineStyle pen_style_ = LineStyle::Solid;
    BrushKind brush_kind_ = BrushKind::Unknown;
    QColor brush_color_;

    const QImage* image_ = nullptr;  // the pixels painted on, when they can be read back
    QTransform to_device_;           // the painter's coordinates to those pixels
    QPointF last_centre_;            // the dot drawn just before, with nothing since
    double last_diameter_ = 0;
    QColor last_colour_;
    bool has_last_dot_ = false;
    bool dot_settled_ = false;  // its last repeat changed no pixel
    std::vector<QRgb> saved_;
};

void paint(QPainter& painter, const PictureView& picture, std::size_t first, const QRectF& target,
           const RenderStyle& style, LayerSet shown, bool background, double ratio, std::size_t last = SIZE_MAX,
           TextRoom* room = nullptr) {
    painter.save();
    painter.setClipRect(ratio == 1 ? target : to_qrectf(to_plan_rect(target).scaled(ratio)), Qt::IntersectClip);
    PlanOptions options;
    options.marks = style.marks;
    options.shown = shown;
    options.background = background;
    options.ratio = ratio;
    options.end = last;
    options.room = room;
    QPainterSink sink(painter, style, ratio);
    plan_picture(picture, first, to_plan_rect(target), options, StyleTextMeasure(style), sink);
    painter.restore();
}

}  // namespace

void render_picture(QPainter& painter, const PictureView& picture, const QRectF& target, const RenderStyle& style,
                    LayerSet shown, double ratio, TextRoom* room) {
    if (room) room->clear();
    paint(painter, picture, 0, target, style, shown, true, ratio, SIZE_MAX, room);
}

void render_picture_ops(QPainter& painter, const PictureView& picture, std::size_t first, const QRectF& target,
                        const RenderStyle& style, LayerSet shown, std::size_t last, double ratio, TextRoom* room) {
    if (first >= std::min(last, picture.size())) return;
    paint(painter, picture, first, target, style, shown, false, ratio, last, room);
}

namespace {

// Marks the tiles of the area each primitive can reach. A long diagonal
// then costs a staircase of tiles, not its whole bounding box, and the
// region is a few rows of tiles however many primitives there are.
class TileSink : public PrimitiveSink {
public:
    static constexpr int kTile = 64;
    TileSink(const QRect& area, const RenderStyle& style)
        : area_(area), style_(style), columns_((area.width() + kTile - 1) / kTile),
          rows_((area.height() + kTile - 1) / kTile),
          marked_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0) {}

    void fill(const PlanRect& rect, PlanColor) override { add(to_qrectf(rect).adjusted(-1, -1, 1, 1)); }
    void dot(PlanPoint c, double diameter, PlanColor) override {
        // Antialiased dots reach a pixel beyond their radius.
        const double reach = std::max(1.0, diameter / 2) + 2;
        add(QRectF(c.x - reach, c.y - reach, 2 * reach, 2 * reach));
    }
    void segment(PlanPoint a, PlanPoint b, double width, LineStyle, PlanColor) override {
        const double reach = width / 2 + 2;
        add(QRectF(to_qpoint(a), to_qpoint(b)).normalized().adjusted(-reach, -reach, reach, reach));
    }
    void text(PlanPoint at, const std::string& text, float font_points, double factor, PlanColor) override {
        const QFont font = text_font(style_, font_points, factor);
        const QRectF box = to_qrectf(StyleTextMeasure(style_).text_box(text, font_points, factor, at));
        // Glyphs may reach beyond their advance (italics, accents).
        const double reach = QFontMetricsF(font).height() / 2 + 2;
        add(box.adjusted(-reach, -reach, reach, reach));
    }

    // Each row of tiles as runs of marked ones: rectangles in the order and
    // form a region is kept in, so it is built in one go.
    QRegion region() const {
        std::vector<QRect> rects;
        for (int row = 0; row < rows_; ++row) {
            const std::uint8_t* line = &marked_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_)];
            for (int column = 0; column < columns_;) {
                if (!line[column]) {
                    ++column;
                    continue;
                }
                int end = column;
                while (end < columns_ && line[end]) ++end;
                rects.push_back(QRect(column * kTile, row * kTile, (end - column) * kTile, kTile)
                                    .translated(area_.topLeft())
                                    .intersected(area_));
                column = end;
            }
        }
        QRegion region;
        if (!rects.empty()) region.setRects(rects.data(), static_cast<int>(rects.size()));
        return region;
    }

private:
    void add(const QRectF& r) {
        const QRect cells = r.toAlignedRect().intersected(area_).translated(-area_.topLeft());
        if (cells.isEmpty()) return;
        for (int row = cells.top() / kTile; row <= cells.bottom() / kTile; ++row)
            for (int column = cells.left() / kTile; column <= cells.right() / kTile; ++column)
                marked_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                        static_cast<std::size_t>(column)] = 1;
    }

    const QRect area_;
    const RenderStyle& style_;
    const int columns_, rows_;
    std::vector<std::uint8_t> marked_;
};

}  // namespace

QRegion picture_ops_region(const PictureView& picture, std::size_t first, const QRectF& target,
                           const RenderStyle& style, LayerSet shown, std::size_t last, const TextRoom* room) {
    const QRect area = target.toAlignedRect();
    if (area.isEmpty() || first >= std::min(last, picture.size())) return {};
    PlanOptions options;
    options.marks = style.marks;
    options.shown = shown;
    options.background = false;
    options.end = last;
    // The texts it leaves out change nothing: the same ones as when painted.
    TextRoom painted = room ? *room : TextRoom();
    if (room) options.room = &painted;
    TileSink tiles(area, style);
    plan_picture(picture, first, to_plan_rect(target), options, StyleTextMeasure(style), tiles);
    return tiles.region();
}

QColor plan_color(PlanColor color, const RenderStyle& style) {
    return color.foreground ? style.foreground : to_qcolor(palette_color(style.palette, color.rgb));
}

}  // namespace diathlasi
