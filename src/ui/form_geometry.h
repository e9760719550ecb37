#pragma once
// Geometry shared by the two windows: design places in twips, the user scale
// a window sets on its client area, and sizing a window to the screen.

#include <QFont>
#include <QRect>
#include <QSize>
#include <cmath>
#include <utility>
#include <vector>

class QWidget;

namespace diathlasi {

// The design values are in twips, 15 to the device-independent pixel.
inline constexpr int kTwipsPerPixel = 15;

constexpr int px_from_twips(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

constexpr QRect twips_rect(int left, int top, int width, int height) {
    return QRect(px_from_twips(left), px_from_twips(top), px_from_twips(width), px_from_twips(height));
}

// A user scale on a client area: (x1, y1) is the top-left corner and
// (x2, y2) the bottom-right one, so y grows upward when y1 > y2. It maps by
// the client size it was set on; a later resize of the window moves nothing.
struct FormScale {
    QSize client{1, 1};
    double left = 0, top = 0, width = 1, height = 1;

    static FormScale of(QSize client, double x1, double y1, double x2, double y2) {
        return FormScale{client, x1, y1, x2 - x1, y2 - y1};
    }
    // Pixels from the client area's left and top edges.
    double x_px(double x) const { return (x - left) / width * client.width(); }
    double y_px(double y) const { return (y - top) / height * client.height(); }
    // Sizes are magnitudes, whichever way the scale runs.
    double width_px(double w) const { return std::abs(w / width) * client.width(); }
    double height_px(double h) const { return std::abs(h / height) * client.height(); }
};

// What is left of the span [from, to] once the intervals `cuts` (each
// [first, second]) are taken out of it, from left to right. A cut that
// lies outside the span or is empty takes nothing; cuts may overlap.
std::vector<std::pair<double, double>> open_spans(double from, double to, std::vector<std::pair<double, double>> cuts);

// Makes the window's outer size, frame included, the screen's available
// area, at its top-left corner; not maximised. The frame is known only once
// the window has been shown; before that the frame of another open window
// stands in for it.
void cover_available_screen(QWidget& window);

// The buttons' font: a sans-serif face with Greek letters at 13.5 points.
QFont button_font();

}  // namespace diathlasi
