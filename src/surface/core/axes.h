#pragma once
// Scales on the plot: the distance along the surface and the depth below it,
// with round tick values that follow the zoom, and the word for the surface
// at the surface line. They are drawn for one view on one rectangle, because
// their ticks and texts keep their size in pixels whatever the zoom.

#include <string>

#include "surface/core/plot_surface.h"
#include "surface/core/view_mapping.h"

namespace diathlasi {

struct AxesTexts {
    std::string distance = "x";
    std::string depth = "βάθος";
    std::string surface = "επιφάνεια";
    // How large the numbers and words are, and the room kept for them,
    // against the normal look: larger on a projector.
    double size = 1;
};

// A round step (1, 2 or 5 times a power of ten) that cuts `span` into at
// most `max_ticks` parts, and at least about half as many.
double round_tick_step(double span, int max_ticks);
// The number of a tick at `v` on a scale of round step `step`, with as many
// decimals as the step needs and no more.
std::string tick_text(double v, double step);

// Draws the scales, in the layer Axes, on `plot` for the view `view` as it
// maps onto its rectangle. `corner_free` pixels below the rectangle's top
// edge are left alone (the angle label stands there). Sets no state it does
// not restore but the layer.
void draw_axes(PlotSurface& plot, const ViewMapping& view, const AxesTexts& texts);

// The scales for `lesson` shown on `width` x `height` pixels, as a picture
// of their own with the lesson's frame, to be put under its marks
// (compose_picture). Empty for an empty lesson and for a graph (a picture
// without equal units), whose axes are not distance and depth.
Picture axes_for_picture(const PictureView& lesson, double width, double height, const AxesTexts& texts);

// The colour of the scales: a grey that reads on the medium and on white.
inline constexpr Rgb kAxesColor{70, 70, 70};

}  // namespace diathlasi
