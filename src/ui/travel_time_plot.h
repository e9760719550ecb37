#pragma once
// The small plot of the travel-time curve beside the main one: the first
// arrival T against the distance x along the surface, exact for the present
// gradient, with the times at which the march's fronts reach the surface and
// the exit of each launched ray. Its menu saves it as a picture or as a
// table (CSV).

#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>

#include "model/lesson_overlays.h"
#include "model/palette.h"
#include "model/survey.h"
#include "surface/qt/picture_export.h"

class QAction;

namespace diathlasi {

class PlotWidget;

// The curve's words in the interface's language.
TravelTimeTexts translated_travel_time_texts();

// Draws the curve of `data` on `plot` afresh, on a rectangle of width x
// height pixels, with the picks, fitted curve and estimate of `survey` (its
// source at xs, ys) over it; `truth` beside the estimate once revealed.
void draw_travel_time_plot(PlotSurface& plot, const TravelTimeData& data, double width, double height, double size = 1,
                           const std::optional<Survey>& survey = std::nullopt, double xs = 0, double ys = 0,
                           std::optional<double> truth = std::nullopt);

// Writes the exact curve of `data` as CSV (travel_times_csv): replaced only
// by a complete file, as pictures are.
ExportResult save_travel_times_csv(const TravelTimeData& data, const QString& file_name);

// The curve of a lesson run without windows, written by its name's
// extension: a table (.csv) or a picture of the small plot (kTravelTimesWidth x kTravelTimesHeight),
// over the distances `lesson` shows on a view of `view` pixels; the picture
// with `survey`'s picks and fit over the curve, when there is one.
// The name is given as bytes, as on the command line.
inline constexpr int kTravelTimesWidth = 800, kTravelTimesHeight = 500;
ExportResult write_travel_times(const std::string& file_name_bytes, const SimulationState& state, const Picture& lesson,
                                QSize view, Palette palette = Palette::Lesson, Paper paper = Paper::A4,
                                const std::optional<Survey>& survey = std::nullopt);

// Whether a name asks for the table rather than a picture.
bool is_csv_name(const QString& file_name);

class TravelTimePlot : public QWidget {
    Q_OBJECT
public:
    explicit TravelTimePlot(QWidget* parent = nullptr);

    // Shows the curve of `data`; what was shown before goes.
    void show_data(TravelTimeData data);
    // The picks of a survey of the source at (xs, ys) and the curve fitted
    // to them, over the curve; nothing: none. `truth`: the gradient shown
    // beside the estimate.
    void show_survey(std::optional<Survey> survey, double xs, double ys, std::optional<double> truth);
    const TravelTimeData& data() const { return data_; }
    // Texts and marks `size` times as large (on a projector).
    void set_size(double size);

    PlotWidget& plot() const { return *plot_; }
    QAction* save_csv_action() const { return save_csv_action_; }

    // Asks for a file name and writes the table; a failure is told in a message.
    void save_csv();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();

    PlotWidget* plot_;
    QAction* save_csv_action_;
    TravelTimeData data_;
    double size_ = 1;
    std::optional<Survey> survey_;
    double survey_xs_ = 0, survey_ys_ = 0;
    std::optional<double> truth_;
};

}  // namespace diathlasi
