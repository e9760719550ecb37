#pragma once
// The plot area on screen: shows the picture of its PlotSurface, which the
// model draws on. A fresh picture is painted straight onto the widget; after
// that the widget keeps it rendered in an image at the device pixel ratio
// and adds to it only the operations drawn since the last paint, so a new ray
// costs its own segments and an uncovered plot a copy. The image is rendered
// afresh after a clear, a new scale, a resize, a change of device pixel ratio
// or of the widget's colours and font. What it shows is what render_picture
// draws.

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <optional>

#include "surface/core/plot_surface.h"
#include "surface/qt/picture_export.h"

class QAction;
class QPainter;
class QRegion;

namespace diathlasi {

class PlotWidget : public QWidget {
    Q_OBJECT
public:
    explicit PlotWidget(QWidget* parent = nullptr);
    ~PlotWidget() override;

    PlotSurface& surface() { return surface_; }
    const PlotSurface& surface() const { return surface_; }

    // What the plot shows, for handouts: PNG at the widget's size times its
    // device pixel ratio, SVG and PDF as vectors.
    ExportResult save_picture_to(const QString& file_name) const;
    // Asks for a file name and saves; a failure is told in a message.
    void save_picture();
    // Puts the picture on the clipboard as an image.
    void copy_picture() const;

    QAction* save_action() const { return save_action_; }
    QAction* copy_action() const { return copy_action_; }

    // Shows only what a replay frame up to step `last_step` shows, or, with
    // nothing, the whole picture again.
    void show_up_to_step(std::optional<int> last_step);
    std::optional<int> shown_step_limit() const { return replay_limit_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // What a rendering of the picture depends on besides its operations.
    struct Shown {
        std::uint64_t generation = 0;  // the picture's clears
        Scale scale;
        QSize size;
        qreal device_pixel_ratio = 1;
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    RenderStyle render_style() const;
    Shown shown_now() const;
    // The image holds the picture's first cached_ops_ operations as they
    // would be rendered now.
    bool cache_follows() const;
    // Brings the image up to the picture: the new operations, or everything.
    void render_into_cache();
    // Renders the whole picture into the window's own pixels, where those
    // can take it exactly as the image would; false, having painted
    // nothing, where they cannot.
    bool paint_straight_onto_window(QPainter& painter, const QRegion& region);

    PlotSurface surface_;
    std::optional<int> replay_limit_;
    QImage cache_;
    bool cache_valid_ = false;
    Shown cached_;
    std::size_t cached_ops_ = 0;  // operations of the picture already on the image
    // The last picture painted straight onto the widget, without the image.
    std::optional<Shown> direct_;
    // An update has been asked for and its paint has not come yet: further
    // operations need not ask again.
    bool update_pending_ = false;
    QAction* save_action_ = nullptr;
    QAction* copy_action_ = nullptr;
};

}  // namespace diathlasi
