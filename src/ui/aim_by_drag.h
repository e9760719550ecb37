#pragma once
// Aiming a ray by dragging on the plot, with a mouse, a pen or a finger (an
// interactive whiteboard). While the pointer is dragged, a dashed line from
// the source points the way the ray would leave, with its angle beside it;
// letting go launches that ray just as a typed angle does. Escape, the right
// button or a second finger calls the aim off. A press that is let go where
// it was is a click, not an aim: it launches nothing, and is handed to
// whoever asked for clicks (the table of rays, which picks the ray there).
//
// The preview is drawn on a see-through layer over the plot and never enters
// the picture: the picture holds only what the lesson drew.

#include <QObject>
#include <QPointF>
#include <functional>
#include <optional>

namespace diathlasi {

class PlotWidget;
class AimPreview;

// The launch angle of the direction from the source (xs, ys) to (x, y), in
// plot units: degrees counted from +x, positive upward, rounded to a tenth,
// in (-180, 180]. None at the source itself, which points nowhere.
std::optional<double> aim_degrees(double xs, double ys, double x, double y);

class AimByDrag : public QObject {
    Q_OBJECT
public:
    // Where the source stands in plot units, or nothing while there is no
    // simulation to aim in.
    using SourceFn = std::function<std::optional<QPointF>()>;
    // Launches the ray at an angle in degrees, as a reply to the prompt would.
    using LaunchFn = std::function<void(double degrees)>;

    AimByDrag(PlotWidget* plot, SourceFn source, LaunchFn launch);
    ~AimByDrag() override;

    // A drag is under way and its preview shows.
    bool aiming() const { return pointer_ != Pointer::None && moved_; }
    // The angle the preview shows now.
    std::optional<double> aimed_degrees() const { return aiming() ? degrees_ : std::nullopt; }
    // Calls a drag off: nothing is launched.
    void cancel();

    // A press let go where it was, at a point of the plot in pixels.
    using ClickFn = std::function<void(QPointF pixels)>;
    void on_click(ClickFn click) { click_ = std::move(click); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Pointer { None, Mouse, Pen, Touch };

    bool plot_event(QEvent* event);
    bool begin(Pointer pointer, QPointF pos);
    void move(QPointF pos);
    void finish(QPointF pos);
    void end();

    PlotWidget* plot_;
    AimPreview* preview_;
    SourceFn source_fn_;
    LaunchFn launch_;
    ClickFn click_;
    Pointer pointer_ = Pointer::None;
    int touch_id_ = -1;
    QPointF source_;      // plot units, taken when the drag began
    QPointF press_pos_;   // pixels
    bool moved_ = false;  // past the drag distance: an aim, not a click
    std::optional<double> degrees_;
    // A right-button cancel is followed by the plot's context menu request,
    // which it should not open.
    bool swallow_context_menu_ = false;
};

}  // namespace diathlasi
