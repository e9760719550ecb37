#pragma once
// The overlays of the main plot and their controls: a group in the side
// panel with the thin layers (and their thickness), the exact fronts, the
// faint picture of the gradient before, and the travel-time curve. It
// watches the plot: whenever the model has drawn, it draws the overlays that
// are on for the new picture and hands them to the plot, and brings the
// travel-time curve up to date. The model and its picture are never touched.

#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/lesson_overlays.h"
#include "model/wave_model.h"
#include "ui/travel_time_plot.h"

class QCheckBox;
class QLabel;
class QSlider;

namespace diathlasi {

class PlotWidget;

class OverlayPanel : public QWidget {
    Q_OBJECT
public:
    // Watches `plot`, on which `model` draws; both outlive the panel.
    OverlayPanel(WaveModel& model, PlotWidget& plot, QWidget* parent = nullptr);
    ~OverlayPanel() override;

    // Which overlays are on, as the controls stand.
    LessonOverlays overlays() const;
    // Puts the controls there; the plot follows.
    void set_overlays(const LessonOverlays& overlays);

    // The small plot, for the side panel (shown with its check box).
    TravelTimePlot* travel_time_plot() const { return travel_times_; }
    bool travel_times_shown() const;

    // A drag of the coefficient's bar is one change, however many values it
    // passes: while `dragging`, the picture from before the drag stays the
    // one to compare with.
    void set_gradient_dragging(bool dragging);

    // The faint picture in use, or null when there is none yet.
    const Picture* previous() const { return has_previous_ ? &previous_ : nullptr; }

signals:
    // A control changed which overlays are on.
    void overlays_changed();

private:
    // After the model drew or a control changed: the overlays and the
    // curve, each only when what it depends on changed.
    void refresh();
    void show_thickness();
    // The height the plot shows, in plot units and in pixels.
    std::pair<double, double> view_height() const;

    WaveModel& model_;
    PlotWidget& plot_;
    QCheckBox* layers_box_;
    QSlider* thickness_slider_;
    QLabel* thickness_label_;
    QCheckBox* exact_fronts_box_;
    QCheckBox* previous_box_;
    QCheckBox* travel_times_box_;
    TravelTimePlot* travel_times_;

    // The faint copy of the picture as last seen, with its gradient; it
    // becomes the previous picture when the gradient changes. It follows the
    // picture as it grows.
    Picture snapshot_;
    float snapshot_gradient_ = 0;
    std::uint64_t snapshot_generation_ = 0;
    std::size_t snapshot_ops_ = 0;
    bool seen_ = false;
    bool dragging_ = false;
    bool changed_in_drag_ = false;  // the picture before the drag is already previous_
    Picture previous_;
    bool has_previous_ = false;
    std::uint64_t previous_serial_ = 0;

    // The overlays' parts, each drawn again only when what it depends on
    // changes; a new ray adds its own layered polyline.
    struct PartsKey {
        float k = 0;
        double xs = 0, ys = 0, thickness = 0;
        int last_front = 0;
        OverlayFrame frame;
        bool operator==(const PartsKey&) const = default;
    };
    std::optional<PartsKey> layers_from_, rays_from_, exact_from_;
    Picture layers_, rays_, exact_;
    std::vector<double> rays_angles_;  // the rays drawn into rays_
    LessonOverlays shown_on_;
    std::uint64_t shown_previous_ = 0;
    bool shown_ = false;

    // What the curve was drawn from; a new ray only adds its exit.
    struct CurveKey {
        float k = 0;
        double xs = 0, ys = 0;
        float x_from = 0, x_to = 0;
        std::uint64_t generation = 0;
        bool operator==(const CurveKey&) const = default;
    };
    std::optional<CurveKey> curve_from_;
    std::vector<double> curve_rays_;
};

}  // namespace diathlasi
