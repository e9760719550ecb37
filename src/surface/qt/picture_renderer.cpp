#include "surface/qt/picture_renderer.h"

#include "surface/core/view_mapping.h"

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

// Maps user units onto the target rectangle, with equal units across and
// down where the picture asks for them (the view then grows to the right or
// downward from its top-left corner).
struct Mapping {
    double ox, oy, sx, sy;
    Mapping(const Picture& p, const QRectF& r) : Mapping(ViewMapping::of(p, r.width(), r.height()), r) {}
    Mapping(const ViewMapping& v, const QRectF& r)
        : ox(r.left()), oy(r.top()), sx(r.width() / v.width()), sy(r.height() / v.height()), left(v.left()),
          top(v.top()) {}
    QPointF operator()(float x, float y) const { return {ox + (x - left) * sx, oy + (y - top) * sy}; }
    double left, top;
};

bool finite(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// The far corner of a box operation as painted, from its corners as mapped.
QPointF box_corner(const RenderStyle& style, const DrawOp& op, const QPointF& a, const QPointF& b) {
    const double factor = style.marks.box_of(op.layer);
    return factor == 1 ? b : a + (b - a) * factor;
}

// The font a text operation is painted in. Unscaled, exactly the font it
// always was.
QFont text_font(const RenderStyle& style, const DrawOp& op) {
    QFont font = style.font;
    if (op.font_size > 0) font.setPointSizeF(op.font_size);
    const double factor = style.marks.text_of(op.layer);
    if (factor != 1) {
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * factor);
        else if (font.pixelSize() > 0)
            font.setPixelSize(std::max(1, qRound(font.pixelSize() * factor)));
    }
    return font;
}

// Liang-Barsky: clips the segment to `r`; false when nothing of it is inside.
// Keeps the rasteriser away from coordinates far beyond the visible area.
bool clip_segment(QPointF& a, QPointF& b, const QRectF& r) {
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
        } else {
            const double t = q[k] / p[k];
            if (p[k] < 0) {
                if (t > t1) return false;
                t0 = std::max(t0, t);
            } else {
                if (t < t0) return false;
                t1 = std::min(t1, t);
            }
        }
    }
    const QPointF a0 = a;
    a = a0 + QPointF(dx * t0, dy * t0);
    b = a0 + QPointF(dx * t1, dy * t1);
    return true;
}

}  // namespace

MarkScale MarkScale::presentation() {
    MarkScale marks;
    marks.line_width = 2.5;
    marks.point_size = 2;
    marks.text_size = 1.6;
    marks.box_size = 1.6;
    for (const LayerInfo& row : kLayers)
        if (row.presentation) marks.layers = marks.layers.with(row.layer);
    return marks;
}

namespace {

// The box that comes with a new launch angle erases the corner label of the
// angle before. The label's length depends on the number, so the box reaches
// over the whole of that label, however long, and not only over its own
// corners: the box of a short label after a long one leaves no digits behind.
bool erases_corner_label(const DrawOp& op) {
    return op.kind == OpKind::Box && op.layer == Layer::Labels && op.step == kNoStep;
}

// Where a text operation's words land, at the size they are painted.
QRectF text_rect(const Picture& picture, const DrawOp& op, const QPointF& p, const RenderStyle& style) {
    return QFontMetricsF(text_font(style, op))
        .boundingRect(QRectF(p, QSizeF(1e5, 1e5)), Qt::AlignLeft | Qt::AlignTop,
                      QString::fromStdString(picture.text_of(op)));
}

// The corner label before the box at `box`, where it was drawn; empty when
// there is none since the last box.
QRectF erased_label_rect(const Picture& picture, std::size_t box, const Mapping& map, const RenderStyle& style) {
    const std::vector<DrawOp>& ops = picture.ops();
    for (std::size_t k = box; k-- > 0;) {
        const DrawOp& op = ops[k];
        if (op.layer != Layer::Labels || op.step != kNoStep) continue;
        if (op.kind == OpKind::Box) break;  // that box erased what came before it
        if (op.kind != OpKind::Text) continue;
        const QPointF p = map(op.x1, op.y1);
        if (!finite(p)) break;
        return text_rect(picture, op, p, style).adjusted(-1, -1, 2, 2);
    }
    return {};
}

}  // namespace

RenderStyle default_render_style() {
    RenderStyle style;
    style.foreground = QApplication::palette().color(QPalette::WindowText);
    style.font = QApplication::font();
    return style;
}

namespace {

// Draws operations as render_picture always has, with two savings that leave
// every pixel as it was:
//  - it sets on the painter only what differs from the last operation, so a
//    run of points or segments of one colour costs no pen, brush or hint
//    changes; the painter's state at each drawing call is the same as if
//    every operation set its whole state;
//  - where it can read the pixels back (an image), it stops repeating a dot
//    once a repeat has left the pixels under it unchanged. A redraw after a zoom change
//    draws every point of the tables, and the thousands not computed all lie
//    on (0, 0): one antialiased dot blended over itself until it settles.
//    The same dot over the same pixels gives the same pixels, so once a
//    repeat changes nothing, no later one can.
class OpPainter {
public:
    OpPainter(QPainter& painter, const QRectF& target, const RenderStyle& style)
        : painter_(painter), style_(style), target_(target),
          // A margin wide enough for any pen, so that clipped ends stay outside.
          bounds_(target.adjusted(-16, -16, 16, 16)) {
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

    // Fills the target with the background. Where the picture starts with an
    // opaque box (the medium) the fill leaves out what the box will cover
    // anyway, less a pixel's margin: the box overwrites whatever lies there.
    void fill_background(const Picture& picture, LayerSet shown) {
        const std::vector<DrawOp>& ops = picture.ops();
        const auto first = std::find_if(ops.begin(), ops.end(),
                                        [shown](const DrawOp& op) { return shown.contains(op.layer); });
        QRectF box;
        if (first != ops.end() && painter_.opacity() == 1 &&
            painter_.compositionMode() == QPainter::CompositionMode_SourceOver &&
            box_rect(Mapping(picture, target_), *first, box)) {
            const QRectF inner = box.adjusted(1, 1, -1, -1).intersected(target_);
            if (!inner.isEmpty()) {
                const QRectF& t = target_;
                painter_.fillRect(QRectF(t.left(), t.top(), t.width(), inner.top() - t.top()), style_.background);
                painter_.fillRect(QRectF(t.left(), inner.bottom(), t.width(), t.bottom() - inner.bottom()),
                                  style_.background);
                painter_.fillRect(QRectF(t.left(), inner.top(), inner.left() - t.left(), inner.height()),
                                  style_.background);
                painter_.fillRect(QRectF(inner.right(), inner.top(), t.right() - inner.right(), inner.height()),
                                  style_.background);
                return;
            }
        }
        painter_.fillRect(target_, style_.background);
    }

    // The operations of a hidden layer are passed over as if they were not
    // in the picture at all.
    // A large box that the boxes right after it cover wherever the target
    // shows it (the medium, shaded over as layers) is passed over: it would
    // change no pixel, and filling it would cost a whole plot's worth.
    void draw(const Picture& picture, std::size_t first, LayerSet shown, std::size_t last = SIZE_MAX) {
        const Mapping map(picture, target_);
        const std::vector<DrawOp>& ops = picture.ops();
        const std::size_t end = std::min(last, ops.size());
        for (std::size_t n = first; n < end; ++n) {
            if (!shown.contains(ops[n].layer)) continue;
            if (erases_corner_label(ops[n]))
                erase_corner(picture, map, n);
            else if (ops[n].kind != OpKind::Box || !covered_by_next_boxes(map, ops, n, shown))
                draw(picture, map, ops[n]);
        }
    }

private:
    // Whether the shown boxes that follow box `n` at once, each across all
    // of its visible width, cover its visible part from top to bottom. Boxes
    // are filled unsmoothed, their edges rounded to whole pixels the same
    // way, so edges that meet in user units meet in pixels.
    bool covered_by_next_boxes(const Mapping& map, const std::vector<DrawOp>& ops, std::size_t n,
                               LayerSet shown) const {
        QRectF box;
        if (!box_rect(map, ops[n], box)) return false;
        box = box.intersected(target_);
        if (box.isEmpty() || box.width() * box.height() < target_.width() * target_.height() / 4) return false;
        double covered_to = box.top();
        for (std::size_t k = n + 1; k < ops.size(); ++k) {
            const DrawOp& op = ops[k];
            if (!shown.contains(op.layer)) continue;
            if (op.kind != OpKind::Box) return false;
            QRectF next;
            if (!box_rect(map, op, next) || next.left() > box.left() || next.right() < box.right()) continue;
            if (next.top() <= covered_to && next.bottom() > covered_to) covered_to = next.bottom();
            if (covered_to >= box.bottom()) return true;
        }
        return false;
    }

    enum class PenKind { Unknown, None, Line };
    enum class BrushKind { Unknown, None, Color };

    // The rectangle a box operation fills; false when it fills nothing.
    bool box_rect(const Mapping& map, const DrawOp& op, QRectF& box) const {
        if (op.kind != OpKind::Box) return false;
        const QPointF a = map(op.x1, op.y1), b = box_corner(style_, op, a, map(op.x2, op.y2));
        if (!finite(a) || !finite(b)) return false;
        box = QRectF(a, b).normalized().intersected(bounds_);
        return !box.isEmpty();
    }

    void erase_corner(const Picture& picture, const Mapping& map, std::size_t n) {
        QRectF box;
        if (!box_rect(map, picture.ops()[n], box)) box = QRectF();
        const QRectF label = erased_label_rect(picture, n, map, style_).intersected(bounds_);
        const QRectF both = box.isEmpty() ? label : label.isEmpty() ? box : box.united(label);
        if (both.isEmpty()) return;
        has_last_dot_ = false;
        antialias(false);
        painter_.fillRect(both, to_qcolor(picture.ops()[n].color));
    }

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

    // (Of one size as painted too: the caller compares the scaled sizes.)
    static bool same_dot(const DrawOp& a, const DrawOp& b) {
        return a.kind == OpKind::Point && b.kind == OpKind::Point && a.x1 == b.x1 && a.y1 == b.y1 &&
               a.width == b.width && a.has_color == b.has_color && (!a.has_color || a.color == b.color);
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

    void draw_dot(const DrawOp& op, const QPointF& c, const QColor& color, double w) {
        antialias(true);
        no_pen();
        brush(color);
        const bool repeat = image_ && image_->depth() == 32 && has_last_dot_ && same_dot(op, last_dot_) &&
                            w == last_dot_size_;
        if (repeat && dot_settled_) return;
        const QRect block = repeat ? dot_block(c, w) : QRect();
        if (repeat) save_block(block);
        painter_.drawEllipse(c, w / 2, w / 2);
        dot_settled_ = repeat && block_unchanged(block);
        last_dot_ = op;
        last_dot_size_ = w;
        has_last_dot_ = true;
    }

    void draw(const Picture& picture, const Mapping& map, const DrawOp& op) {
        const QColor color = op.has_color ? to_qcolor(op.color) : style_.foreground;
        // The size of a point as painted.
        const double dot = op.kind == OpKind::Point ? op.width * style_.marks.point_of(op.layer) : 0;
        if (op.kind != OpKind::Point || dot <= 1) has_last_dot_ = false;
        switch (op.kind) {
            case OpKind::Point: {
                const QPointF c = map(op.x1, op.y1);
                if (!finite(c) || !bounds_.contains(c)) break;
                if (dot <= 1) {
                    antialias(false);
                    painter_.fillRect(QRectF(std::floor(c.x()), std::floor(c.y()), 1, 1), color);
                } else {
                    draw_dot(op, c, color, dot);
                }
                break;
            }
            case OpKind::Line: {
                QPointF a = map(op.x1, op.y1), b = map(op.x2, op.y2);
                if (!finite(a) || !finite(b) || !clip_segment(a, b, bounds_)) break;
                antialias(false);
                line_pen(color, op.width * style_.marks.line_of(op.layer), op.style);
                no_brush();
                painter_.drawLine(a, b);
                break;
            }
            case OpKind::Box: {
                QRectF box;
                if (!box_rect(map, op, box)) break;
                antialias(false);
                painter_.fillRect(box, color);
                break;
            }
            case OpKind::Text: {
                const QPointF p = map(op.x1, op.y1);
                // A text may start outside and still reach into the area.
                if (!finite(p) || !target_.adjusted(-4000, -1000, 0, 0).contains(p)) break;
                const QFont font = text_font(style_, op);
                antialias(true);
                painter_.setRenderHint(QPainter::TextAntialiasing, true);
                painter_.setFont(font);
                painter_.setPen(color);
                pen_kind_ = PenKind::Unknown;
                painter_.drawText(QRectF(p, QSizeF(1e5, 1e5)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                                  QString::fromStdString(picture.text_of(op)));
                break;
            }
        }
    }

    QPainter& painter_;
    const RenderStyle& style_;
    const QRectF target_;
    const QRectF bounds_;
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
    DrawOp last_dot_;                // the dot drawn just before, with nothing since
    double last_dot_size_ = 0;       // its size as painted
    bool has_last_dot_ = false;
    bool dot_settled_ = false;  // its last repeat changed no pixel
    std::vector<QRgb> saved_;
};

}  // namespace

void render_picture(QPainter& painter, const Picture& picture, const QRectF& target, const RenderStyle& style,
                    LayerSet shown) {
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    OpPainter op_painter(painter, target, style);
    op_painter.fill_background(picture, shown);
    op_painter.draw(picture, 0, shown);
    painter.restore();
}

void render_picture_ops(QPainter& painter, const Picture& picture, std::size_t first, const QRectF& target,
                        const RenderStyle& style, LayerSet shown, std::size_t last) {
    if (first >= std::min(last, picture.size())) return;
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    OpPainter(painter, target, style).draw(picture, first, shown, last);
    painter.restore();
}

QRegion picture_ops_region(const Picture& picture, std::size_t first, const QRectF& target, const RenderStyle& style,
                           LayerSet shown, std::size_t last) {
    const Mapping map(picture, target);
    // As OpPainter lets operations through: with its margin for pens beyond
    // the target, which the clip then cuts off.
    const QRectF bounds = target.adjusted(-16, -16, 16, 16);
    const QRect area = target.toAlignedRect();
    if (area.isEmpty()) return {};
    // The area in tiles; an operation marks the tiles it can reach. A long
    // diagonal then costs a staircase of tiles, not its whole bounding box,
    // and the region is a few rows of tiles however many operations there
    // are.
    constexpr int kTile = 64;
    const int columns = (area.width() + kTile - 1) / kTile, rows = (area.height() + kTile - 1) / kTile;
    std::vector<std::uint8_t> marked(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
    const auto add = [&](const QRectF& r) {
        const QRect cells = r.toAlignedRect().intersected(area).translated(-area.topLeft());
        if (cells.isEmpty()) return;
        for (int row = cells.top() / kTile; row <= cells.bottom() / kTile; ++row)
            for (int column = cells.left() / kTile; column <= cells.right() / kTile; ++column)
                marked[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                       static_cast<std::size_t>(column)] = 1;
    };
    const std::vector<DrawOp>& ops = picture.ops();
    for (std::size_t n = first; n < std::min(last, ops.size()); ++n) {
        const DrawOp& op = ops[n];
        if (!shown.contains(op.layer)) continue;
        switch (op.kind) {
            case OpKind::Point: {
                const QPointF c = map(op.x1, op.y1);
                if (!finite(c) || !bounds.contains(c)) break;
                // Antialiased dots reach a pixel beyond their radius.
                const double reach = std::max(1.0, op.width * style.marks.point_of(op.layer) / 2.0) + 2;
                add(QRectF(c.x() - reach, c.y() - reach, 2 * reach, 2 * reach));
                break;
            }
            case OpKind::Line: {
                QPointF a = map(op.x1, op.y1), b = map(op.x2, op.y2);
                if (!finite(a) || !finite(b) || !clip_segment(a, b, bounds)) break;
                const double reach = op.width * style.marks.line_of(op.layer) / 2.0 + 2;
                add(QRectF(a, b).normalized().adjusted(-reach, -reach, reach, reach));
                break;
            }
            case OpKind::Box: {
                const QPointF a = map(op.x1, op.y1), b = box_corner(style, op, a, map(op.x2, op.y2));
                if (!finite(a) || !finite(b)) break;
                const QRectF box = QRectF(a, b).normalized().intersected(bounds);
                if (!box.isEmpty()) add(box.adjusted(-1, -1, 1, 1));
                if (erases_corner_label(op)) add(erased_label_rect(picture, n, map, style).adjusted(-1, -1, 1, 1));
                break;
            }
            case OpKind::Text: {
                const QPointF p = map(op.x1, op.y1);
                if (!finite(p)) break;
                const QRectF text = text_rect(picture, op, p, style);
                // Glyphs may reach beyond their advance (italics, accents).
                const double reach = QFontMetricsF(text_font(style, op)).height() / 2 + 2;
                add(text.adjusted(-reach, -reach, reach, reach));
                break;
            }
        }
    }
    // Each row of tiles as runs of marked ones: rectangles in the order and
    // form a region is kept in, so it is built in one go.
    std::vector<QRect> rects;
    for (int row = 0; row < rows; ++row) {
        const std::uint8_t* line = &marked[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns)];
        for (int column = 0; column < columns;) {
            if (!line[column]) {
                ++column;
                continue;
            }
            int end = column;
            while (end < columns && line[end]) ++end;
            rects.push_back(QRect(column * kTile, row * kTile, (end - column) * kTile, kTile)
                                .translated(area.topLeft())
                                .intersected(area));
            column = end;
        }
    }
    QRegion region;
    if (!rects.empty()) region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

}  // namespace diathlasi
