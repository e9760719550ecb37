#pragma once
// The key to the marks of the picture, drawn with the very colours, widths
// and line styles the lesson draws them with, so that a student can match
// each mark with its meaning. The window shows it beside the plot; handouts
// carry it in a corner of the picture together with a line that says which
// settings the picture shows.

#include <string>
#include <vector>

#include "surface/core/plot_surface.h"
#include "surface/core/view_mapping.h"

namespace diathlasi {

struct LegendTexts {
    std::string source = "πηγή κυμάτων";
    std::string front_points = "σημεία των μετώπων";
    std::string front_lines = "μέτωπο κύματος στο βήμα T";
    std::string ray_down = "ακτίνα που ξεκινά κάτω ή κατακόρυφα";
    std::string ray_up = "ακτίνα που ξεκινά προς τα πάνω";
    std::string straight_ray = "ευθεία ακτίνα (συντελεστής 0)";
    std::string launch_direction = "αρχική διεύθυνση της ακτίνας";
    std::string exit_line = "διεύθυνση άφιξης στην επιφάνεια";
    std::string surface = "το μέσο κάτω από την επιφάνεια";
    // The overlays, each in the key only while it is in the picture.
    std::string medium_layers = "λεπτά στρώματα σταθερής ταχύτητας";
    std::string layered_ray = "ακτίνα μέσα από τα στρώματα (νόμος του Snell)";
    std::string exact_front = "ακριβές μέτωπο κύματος";
    std::string previous = "πριν από την αλλαγή του συντελεστή";
};

// The overlays' layers that have a row of their own in the key, in its
// order: those of `layers` that are among them.
std::vector<Layer> legend_overlay_rows(LayerSet layers);
// The words of an overlay's row.
const std::string& legend_row_text(const LegendTexts& texts, Layer overlay);
// The words of every row of the key, in its order, the overlays' last.
std::vector<std::string> legend_row_texts(const LegendTexts& texts, LayerSet overlays);

// Size of the key in pixels: its box, the settings line included when given.
struct LegendSize {
    double width = 0, height = 0;
};

// `overlays`: the layers of the overlays the picture shows (see
// legend_overlay_rows), each a row under the lesson's marks.
LegendSize legend_size(const LegendTexts& texts, const std::string& settings_line,
                       LayerSet overlays = LayerSet::none());

// Draws the key in the layer Legend with its top-left corner `left_px`,
// `top_px` pixels from the top-left corner of the rectangle that `view`
// maps onto. `settings_line`, when not empty, is written under the marks,
// cut into lines at its separators " · " where it is wider than they are.
// Restores the drawing state it changes, but the layer.
void draw_legend(PlotSurface& plot, const ViewMapping& view, double left_px, double top_px, const LegendTexts& texts,
                 const std::string& settings_line, LayerSet overlays = LayerSet::none());

// How far the key of a handout stands in from the picture's edges, in pixels.
inline constexpr double kLegendMarginPx = 12;

// The key of a handout: in the bottom-right corner of a picture of `lesson`
// `width` x `height` pixels large, kLegendMarginPx in from its edges, with
// the settings line, as a picture of its own with the lesson's frame, to be
// put over its marks (compose_picture). The overlays in `lesson` get their
// rows. Empty for an empty lesson, and for a
// picture too small to hold the key beside anything else: there it would
// hide the very marks it explains.
Picture legend_for_picture(const Picture& lesson, double width, double height, const LegendTexts& texts,
                           const std::string& settings_line);

}  // namespace diathlasi
