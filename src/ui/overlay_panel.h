#pragma once
// The overlays of the main plot and their controls: a group in the side
// panel with the thin layers (and their thickness), the exact fronts, the
// faint picture of the gradient before, and the travel-time curve. It
// watches the plot: whenever the model has drawn, it hands the lesson's
// overlays for the plot's view to the plot, and brings the travel-time curve
// up to date. What the overlays are is the lesson's to say.

#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/lesson.h"
#include "ui/travel_time_plot.h"

class QCheckBox;
class QLabel;
class QSlider;

namespace diathlasi {

class PlotWidget;

class OverlayPanel : public QWidget {
    Q_OBJECT
public:
    // Watches `plot`, on which `lesson` draws; both outlive the panel.
    OverlayPanel(Lesson& lesson, PlotWidget& plot, QWidget* parent = nullptr);
    ~OverlayPanel() override;

    // Which overlays are on, as the controls stand.
    LessonOverlays overlays() const;
    // Puts the controls there; the plot follows.
    void set_overlays(const LessonOverlays& overlays);

    // The small plot, for the side panel (shown with its check box).
    TravelTimePlot* travel_time_plot() const { return travel_times_; }
    bool travel_times_shown() const;
    void set_travel_times_shown(bool shown);

    // Hands the plot the lesson's overlays as they stand, drawn again where
    // they changed (after the ray picked out changed, say).
    void refresh();

signals:
    // A control changed which overlays are on.
    void overlays_changed();

protected:
    // A resized plot shows other distances: the curve follows.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_thickness();
    // The height the plot shows, in plot units and in pixels.
    std::pair<double, double> view_height() const;

    Lesson& lesson_;
    PlotWidget& plot_;
    QCheckBox* layers_box_;
    QSlider* thickness_slider_;
    QLabel* thickness_label_;
    QCheckBox* exact_fronts_box_;
    QCheckBox* previous_box_;
    QCheckBox* travel_times_box_;
    TravelTimePlot* travel_times_;

    // What the curve was drawn from; a new ray only adds its exit.
    struct CurveKey {
        float k = 0;
        double xs = 0, ys = 0;
        double x_from = 0, x_to = 0;
        std::uint64_t generation = 0;
        bool operator==(const CurveKey&) const = default;
    };
    std::optional<CurveKey> curve_from_;
    std::vector<double> curve_rays_;
};

}  // namespace diathlasi
