#include "ui/aim_by_drag.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTabletEvent>
#include <QTouchEvent>
#include <QWidget>
#include <cmath>
#include <numbers>

#include "surface/core/format.h"
#include "surface/core/view_mapping.h"
#include "surface/qt/plot_widget.h"

namespace diathlasi {

std::optional<double> aim_degrees(double xs, double ys, double x, double y) {
    const double dx = x - xs;
    const double dy = y - ys;
    if (dx == 0 && dy == 0) return std::nullopt;
    const double degrees = std::atan2(dy, dx) * 180 / std::numbers::pi;
    // A tenth of a degree is as fine as a hand aims; a whole number of
    // tenths divided by ten is the very number the prompt reads from the
    // same digits typed.
    double tenths = std::round(degrees * 10);
    if (tenths <= -1800) tenths += 3600;  // straight left is 180, not -180
    // + 0.0: a typed "0" is +0, and so is a level aim from either side.
    return tenths / 10 + 0.0;
}

// The dashed line from the source at the aimed angle, as long as the way to
// the pointer, and the angle in a small box beside the pointer. It lies over
// the plot, takes no input and paints nothing else: the plot shows through.
class AimPreview : public QWidget {
public:
    explicit AimPreview(PlotWidget* plot) : QWidget(plot), plot_(plot) {
        setObjectName(QStringLiteral("aim_preview"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setAutoFillBackground(false);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    void show_aim(QPointF source, QPointF pointer_px, double degrees) {
        source_ = source;
        pointer_ = pointer_px;
        degrees_ = degrees;
        setGeometry(plot_->rect());
        if (isHidden()) show();
        raise();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const ViewMapping view = ViewMapping::of(plot_->surface().picture(), width(), height());
        const QPointF from(view.x_px(source_.x()), view.y_px(source_.y()));
        const double length = std::hypot(pointer_.x() - from.x(), pointer_.y() - from.y());
        const double a = (degrees_ * std::numbers::pi) / 180;
        // Pixels grow downward, angles upward.
        const QPointF to(from.x() + length * std::cos(a), from.y() - length * std::sin(a));

        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A light edge under the dashes keeps them visible on the medium and
        // on the white band above it alike.
        painter.setPen(QPen(QColor(255, 255, 255, 200), 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(from, to);
        QPen dashes(QColor(30, 30, 140), 2, Qt::DashLine, Qt::RoundCap);
        painter.setPen(dashes);
        painter.drawLine(from, to);
        painter.setBrush(QColor(30, 30, 140));
        painter.drawEllipse(to, 3, 3);

        const QString text = QString::fromStdString(format_number(degrees_, "0.0")) + QStringLiteral("°");
        QFont font = painter.font();
        font.setPointSizeF(font.pointSizeF() * 1.3);
        font.setBold(true);
        painter.setFont(font);
        const QFontMetricsF metrics(font);
        QRectF box(QPointF(0, 0), metrics.size(Qt::TextSingleLine, text) + QSizeF(12, 6));
        // Above and to the right of the pointer, where a finger or a pen
        // does not cover it; kept inside the plot.
        box.moveBottomLeft(pointer_ + QPointF(16, -16));
        if (box.right() > width()) box.moveRight(pointer_.x() - 16);
        if (box.top() < 0) box.moveTop(pointer_.y() + 16);
        box.moveLeft(std::max(0.0, box.left()));
        painter.setPen(QPen(QColor(30, 30, 140), 1));
        painter.setBrush(QColor(255, 255, 255, 235));
        painter.drawRoundedRect(box, 4, 4);
        painter.setPen(QColor(30, 30, 140));
        painter.drawText(box, Qt::AlignCenter, text);
    }

private:
    PlotWidget* plot_;
    QPointF source_, pointer_;
    double degrees_ = 0;
};

AimByDrag::AimByDrag(PlotWidget* plot, SourceFn source, LaunchFn launch)
    : QObject(plot), plot_(plot), preview_(new AimPreview(plot)), source_fn_(std::move(source)),
      launch_(std::move(launch)) {
    // A finger on a whiteboard aims as the mouse does; without this Qt would
    // turn it into mouse events, which do not tell a second finger.
    plot->setAttribute(Qt::WA_AcceptTouchEvents);
    plot->installEventFilter(this);
}

AimByDrag::~AimByDrag() {
    if (qApp) qApp->removeEventFilter(this);
}

bool AimByDrag::begin(Pointer pointer, QPointF pos) {
    if (pointer_ != Pointer::None) return false;
    const std::optional<QPointF> source = source_fn_ ? source_fn_() : std::nullopt;
    if (!source) return false;
    pointer_ = pointer;
    source_ = *source;
    press_pos_ = pos;
    moved_ = false;
    degrees_.reset();
    swallow_context_menu_ = false;
    // Escape calls the aim off wherever the keyboard focus is.
    qApp->installEventFilter(this);
    return true;
}

void AimByDrag::move(QPointF pos) {
    if (!moved_ && (pos - press_pos_).manhattanLength() < QApplication::startDragDistance()) return;
    moved_ = true;
    const ViewMapping view = ViewMapping::of(plot_->surface().picture(), plot_->width(), plot_->height());
    degrees_ = aim_degrees(source_.x(), source_.y(), view.x_at(pos.x()), view.y_at(pos.y()));
    if (degrees_)
        preview_->show_aim(source_, pos, *degrees_);
    else
        preview_->hide();  // right on the source: no direction to show
}

void AimByDrag::finish(QPointF pos) {
    move(pos);
    const bool click = !moved_;
    const std::optional<double> degrees = moved_ ? degrees_ : std::nullopt;
    end();
    if (degrees && launch_) launch_(*degrees);
    if (click && click_) click_(press_pos_);
}

void AimByDrag::cancel() { end(); }

void AimByDrag::end() {
    if (pointer_ == Pointer::None) return;
    pointer_ = Pointer::None;
    touch_id_ = -1;
    moved_ = false;
    degrees_.reset();
    preview_->hide();
    qApp->removeEventFilter(this);
}

bool AimByDrag::eventFilter(QObject* watched, QEvent* event) {
    if (watched == plot_) return plot_event(event);
    // Installed on the application only while a drag is under way.
    if (pointer_ != Pointer::None && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // The override is taken so that no shortcut on Escape runs as well.
        event->accept();
        if (event->type() == QEvent::KeyPress) cancel();
        return true;
    }
    return false;
}

bool AimByDrag::plot_event(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* e = static_cast<QMouseEvent*>(event);
            if (pointer_ != Pointer::None) {
                if (e->button() == Qt::RightButton) {
                    cancel();
                    swallow_context_menu_ = true;
                    return true;
                }
                return pointer_ == Pointer::Mouse;
            }
            return e->button() == Qt::LeftButton && begin(Pointer::Mouse, e->position());
        }
        case QEvent::MouseMove:
            // Passed on: the pointer readout follows it too.
            if (pointer_ == Pointer::Mouse) move(static_cast<QMouseEvent*>(event)->position());
            return false;
        case QEvent::MouseButtonRelease: {
            const auto* e = static_cast<QMouseEvent*>(event);
            if (pointer_ == Pointer::Mouse && e->button() == Qt::LeftButton) {
                finish(e->position());
                return true;
            }
            return false;
        }
        case QEvent::ContextMenu:
            if (swallow_context_menu_ || pointer_ != Pointer::None) {
                swallow_context_menu_ = false;
                return true;
            }
            return false;

        // A pen: the tip is the left button, the barrel button the right.
        // Taken events are not turned into mouse events as well.
        case QEvent::TabletPress: {
            auto* e = static_cast<QTabletEvent*>(event);
            if (pointer_ == Pointer::Pen && e->button() == Qt::RightButton) {
                cancel();
                swallow_context_menu_ = true;
                e->accept();
                return true;
            }
            if (e->button() == Qt::LeftButton && begin(Pointer::Pen, e->position())) {
                e->accept();
                return true;
            }
            return false;
        }
        case QEvent::TabletMove:
            if (pointer_ != Pointer::Pen) return false;
            move(static_cast<QTabletEvent*>(event)->position());
            event->accept();
            return true;
        case QEvent::TabletRelease: {
            auto* e = static_cast<QTabletEvent*>(event);
            if (pointer_ != Pointer::Pen) return false;
            if (e->button() == Qt::LeftButton) finish(e->position());
            e->accept();
            return true;
        }

        // A finger. A second one on the plot means something else than
        // aiming (a pinch, a palm): the aim is called off.
        case QEvent::TouchBegin: {
            auto* e = static_cast<QTouchEvent*>(event);
            if (e->points().size() != 1 || !begin(Pointer::Touch, e->points().front().position())) return false;
            touch_id_ = e->points().front().id();
            e->accept();
            return true;
        }
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: {
            auto* e = static_cast<QTouchEvent*>(event);
            if (pointer_ != Pointer::Touch) return false;
            e->accept();
            if (e->points().size() != 1 || e->points().front().id() != touch_id_) {
                cancel();
                return true;
            }
            const QPointF pos = e->points().front().position();
            if (event->type() == QEvent::TouchEnd)
                finish(pos);
            else
                move(pos);
            return true;
        }
        case QEvent::TouchCancel:
            if (pointer_ == Pointer::Touch) cancel();
            return false;

        case QEvent::Hide: cancel(); return false;
        default: return false;
    }
}

}  // namespace diathlasi
