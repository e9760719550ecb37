#include "surface/qt/picture_renderer.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <cmath>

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

// Maps user units onto the target rectangle.
struct Mapping {
    double ox, oy, sx, sy;
    Mapping(const Scale& s, const QRectF& r)
        : ox(r.left()), oy(r.top()), sx(r.width() / s.width), sy(r.height() / s.height), left(s.left),
          top(s.top) {}
    QPointF operator()(float x, float y) const { return {ox + (x - left) * sx, oy + (y - top) * sy}; }
    double left, top;
};

bool finite(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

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

RenderStyle default_render_style() {
    RenderStyle style;
    style.foreground = QApplication::palette().color(QPalette::WindowText);
    style.font = QApplication::font();
    return style;
}

void render_picture(QPainter& painter, const Picture& picture, const QRectF& target,
                    const RenderStyle& style) {
    painter.save();
    painter.setClipRect(target);
    painter.fillRect(target, style.background);

    const Mapping map(picture.scale(), target);
    // A margin wide enough for any pen, so that clipped ends stay outside.
    const QRectF bounds = target.adjusted(-16, -16, 16, 16);

    QPen pen;
    pen.setCapStyle(Qt::FlatCap);
    for (const DrawOp& op : picture.ops()) {
        const QColor color = op.has_color ? to_qcolor(op.color) : style.foreground;
        switch (op.kind) {
            case OpKind::Point: {
                const QPointF c = map(op.x1, op.y1);
                if (!finite(c) || !bounds.contains(c)) break;
                const double w = op.width;
                if (op.width <= 1) {
                    painter.setRenderHint(QPainter::Antialiasing, false);
                    painter.fillRect(QRectF(std::floor(c.x()), std::floor(c.y()), 1, 1), color);
                } else {
                    painter.setRenderHint(QPainter::Antialiasing, true);
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(color);
                    painter.drawEllipse(c, w / 2, w / 2);
                }
                break;
            }
            case OpKind::Line: {
                QPointF a = map(op.x1, op.y1), b = map(op.x2, op.y2);
                if (!finite(a) || !finite(b) || !clip_segment(a, b, bounds)) break;
                painter.setRenderHint(QPainter::Antialiasing, false);
                pen.setColor(color);
                pen.setWidthF(op.width);
                pen.setStyle(to_pen_style(op.style));
                painter.setPen(pen);
                painter.setBrush(Qt::NoBrush);
                painter.drawLine(a, b);
                break;
            }
            case OpKind::Box: {
                const QPointF a = map(op.x1, op.y1), b = map(op.x2, op.y2);
                if (!finite(a) || !finite(b)) break;
                const QRectF box = QRectF(a, b).normalized().intersected(bounds);
                if (box.isEmpty()) break;
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.fillRect(box, color);
                break;
            }
            case OpKind::Text: {
                const QPointF p = map(op.x1, op.y1);
                // A text may start outside and still reach into the area.
                if (!finite(p) || !target.adjusted(-4000, -1000, 0, 0).contains(p)) break;
                QFont font = style.font;
                if (op.font_size > 0) font.setPointSizeF(op.font_size);
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setRenderHint(QPainter::TextAntialiasing, true);
                painter.setFont(font);
                painter.setPen(color);
                painter.drawText(QRectF(p, QSizeF(1e5, 1e5)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                                 QString::fromStdString(picture.text_of(op)));
                break;
            }
        }
    }
    painter.restore();
}

}  // namespace diathlasi
