#pragma once
// What a survey draws: its geophones on the plot's surface line, the record
// section (one trace a geophone, distance across and time down, as
// seismologists draw it) with the picks on it, and the picks with the fitted
// curve and the estimate over the travel-time curve. Each in a layer of its
// own. Plain C++.

#include <optional>
#include <string>
#include <vector>

#include "model/lesson_overlays.h"
#include "model/survey.h"
#include "surface/core/picture.h"
#include "surface/core/plot_surface.h"

namespace diathlasi {

inline constexpr Rgb kGeophoneColor{120, 40, 0};
inline constexpr Rgb kPickColor{200, 0, 0};
inline constexpr Rgb kFitColor{220, 110, 0};

// A geophone's mark, a small triangle standing on its point at (x, y):
// `ux` and `uy` are how far one pixel to the right and one pixel down go in
// the plot's units.
void draw_geophone_mark(PlotSurface& plot, double x, double y, double ux, double uy);

// The geophones on the surface line of `lesson`, as a picture to lay over
// it, for a view of width x height pixels.
Picture geophones_picture(const Picture& lesson, const std::vector<double>& geophones, double width, double height);

// Where the record section lies on a rectangle of width x height pixels,
// y down: the geophones' distances across (x_from..x_to), time down from
// 0 at the top to t_bottom; and the width of a trace's swing.
struct RecordLayout {
    double x_from = 0, x_to = 1, t_bottom = 1;
    double left_px = 0, right_px = 0, top_px = 0, bottom_px = 0;
    double width = 0, height = 0;
    double swing_px = 10;  // the largest amplitude, in pixels
    double px_of_x(double x) const;
    double px_of_t(double t) const;
    double x_of_px(double px) const;
    double t_of_px(double px) const;
};
RecordLayout record_layout(const Survey& survey, double width, double height);

// The geophone whose trace lies nearest the pixel column `px`, within
// `reach` pixels; nothing otherwise.
std::optional<std::size_t> trace_at(const Survey& survey, const RecordLayout& layout, double px, double reach);

// What a press of the pointer at (px, py) on the record section does, the
// same in the window and on the page: the left button on a trace picks its
// first arrival at the time of that row (and a drag then moves the pick, see
// record_time_at); the right button on a pick, or a long press, removes it.
// `reach` pixels either side of a trace (at least its swing) take hold of it,
// and as many above or below a pick (kRecordReachPx in every face).
inline constexpr double kRecordReachPx = 8;
struct RecordPress {
    enum class Kind { Nothing, Pick, Remove };
    Kind kind = Kind::Nothing;
    std::size_t geophone = 0;
    double t = 0;
};
enum class PressButton { Left, Right };
RecordPress record_press(const Survey& survey, const RecordLayout& layout, double px, double py, PressButton button,
                         double reach);
// The time of the row `py`, within the record.
double record_time_at(const RecordLayout& layout, double py);

// The record section on a rectangle of width x height pixels: its axes in
// the layer Seismograms, the traces (the positive swing filled, as on
// paper records), and the picks in the layer Picks.
void draw_record_section(PlotSurface& plot, const Survey& survey, double width, double height,
                         const SurveyTexts& texts);
Picture record_section_picture(const Survey& survey, double width, double height, const SurveyTexts& texts);

// Over a travel-time curve already drawn on `plot` (its scale in place):
// the picks as points (layer Picks), and the fitted curve over the picks'
// distances with the estimate (layer SurveyFit). `truth`: the gradient to
// show beside the estimate, once a mystery is revealed.
// The curve was drawn on a rectangle of width x height pixels.
void draw_survey_times(PlotSurface& plot, const Survey& survey, double xs, double ys, double width, double height,
                       const SurveyTexts& texts, std::optional<double> truth = std::nullopt);

// The fitted curve over the picks' distances, in pieces broken where the
// fitted law gives no time; nothing without a fit.
std::vector<std::vector<TimePoint>> fitted_curve(const Survey& survey, double xs, double ys);
// Every time the survey draws over the travel-time curve: the picks and the
// fitted curve.
std::vector<TimePoint> survey_times(const Survey& survey, double xs, double ys);

// The travel-time curve of `data` with the survey's picks, fitted curve and
// estimate over it (draw_survey_times), its time axis reaching the latest
// pick; the curve alone without a survey. Every face draws it so.
void draw_travel_times_with_survey(PlotSurface& plot, TravelTimeData data, const std::optional<Survey>& survey,
                                   double xs, double ys, double width, double height,
                                   const TravelTimeTexts& times_texts, const SurveyTexts& survey_texts,
                                   std::optional<double> truth = std::nullopt);

}  // namespace diathlasi
