#pragma once
// The key to the marks of the picture, drawn with the very colours, widths
// and line styles the lesson draws them with, so that a student can match
// each mark with its meaning. The window shows it beside the plot; handouts
// carry it in a corner of the picture together with a line that says which
// settings the picture shows.

#include <cstdint>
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
    std::string no_speed = "χωρίς ταχύτητα: εδώ το μοντέλο δεν ισχύει";
    // The overlays, each in the key only while it is in the picture.
    std::string medium_layers = "λεπτά στρώματα σταθερής ταχύτητας";
    std::string layered_ray = "ακτίνα μέσα από τα στρώματα (νόμος του Snell)";
    std::string exact_front = "ακριβές μέτωπο κύματος";
    std::string previous = "πριν από την αλλαγή του συντελεστή";
    std::string geophones = "γεώφωνο (σεισμόμετρο) στην επιφάνεια";
    // Under the rows while the picture has both sets of fronts.
    std::string fronts_differ =
        "Τα μέτωπα του μαθήματος: κάθε σημείο τους προχωρά ευθεία από την πηγή, με την ταχύτητα που έχει "
        "εκεί όπου βρίσκεται. Τα ακριβή μέτωπα ακολουθούν τις καμπύλες ακτίνες· γι’ αυτό τα δύο "
        "διαφέρουν, λίγο στην αρχή και περισσότερο αργότερα.";
};

// The lesson's marks that have a row in the key, in its order.
enum class LegendMark : std::uint8_t {
    Source,
    FrontPoints,
    FrontLines,
    RayDown,
    RayUp,
    StraightRay,
    LaunchDirection,
    ExitLine,
    Medium,
    NoSpeed,
};
inline constexpr int kLegendMarkCount = 10;

// Which rows the key has: the lesson's marks, the overlays, and the note on
// why the two sets of fronts differ.
struct LegendRows {
    // Every mark a lesson can leave but the region without speed (which
    // gets its row when `overlays` has the layer), a row for each overlay
    // of `overlays`, and the note when the exact fronts are among them: the
    // key as it is without a picture to look at.
    LegendRows(LayerSet overlays = LayerSet::none());
    static LegendRows none();

    bool has(LegendMark mark) const { return (marks >> static_cast<unsigned>(mark)) & 1u; }
    LegendRows& with(LegendMark mark) {
        marks |= 1u << static_cast<unsigned>(mark);
        return *this;
    }

    std::uint32_t marks = 0;
    LayerSet overlays = LayerSet::none();  // only layers with a row of their own
    bool fronts_differ = false;
    friend bool operator==(const LegendRows&, const LegendRows&) = default;
};

// The rows for what a picture shows on a rectangle of width x height
// pixels: a mark or an overlay gets its row when one of its operations lies
// in view; the note, when the march's front lines and the exact fronts both
// do. A ray's marks that lie wholly under the source's dot do not count.
// Operations of layers not in `shown` are passed over.
LegendRows legend_rows_in(const PictureView& picture, double width, double height, LayerSet shown = LayerSet::all());

// The overlays' layers that have a row of their own in the key, in its
// order: those of `layers` that are among them.
std::vector<Layer> legend_overlay_rows(LayerSet layers);
// The words of an overlay's row.
const std::string& legend_row_text(const LegendTexts& texts, Layer overlay);
// The words of every row of the key, in its order, the overlays' last,
// then the note when it is there.
std::vector<std::string> legend_row_texts(const LegendTexts& texts, LegendRows rows);

// Size of the key in pixels: its box, the settings line included when given.
struct LegendSize {
    double width = 0, height = 0;
};

// `rows`: the rows the key has (see legend_rows_in); the overlays' come
// under the lesson's marks.
LegendSize legend_size(const LegendTexts& texts, const std::string& settings_line, LegendRows rows = LegendRows());

// Draws the key in the layer Legend with its top-left corner `left_px`,
// `top_px` pixels from the top-left corner of the rectangle that `view`
// maps onto. `settings_line`, when not empty, is written under the marks,
// cut into lines at its separators " · " where it is wider than they are.
// Restores the drawing state it changes, but the layer.
void draw_legend(PlotSurface& plot, const ViewMapping& view, double left_px, double top_px, const LegendTexts& texts,
                 const std::string& settings_line, LegendRows rows = LegendRows());

// The key on a panel of its own, one unit a pixel, y down, a pixel larger
// than the key so that its frame's right and bottom lines fall on pixels of
// it: for a page beside the plot, or a handout beside its drawing.
Picture legend_panel(const LegendTexts& texts, const std::string& settings_line, LegendRows rows);

// How far the key of a handout stands in from the picture's edges, in pixels.
inline constexpr double kLegendMarginPx = 12;

// The key of a handout: in the bottom-right corner of a picture of `lesson`
// `width` x `height` pixels large, kLegendMarginPx in from its edges, with
// the settings line, as a picture of its own with the lesson's frame, to be
// put over its marks (compose_picture). It has a row for each mark and
// overlay the picture shows (legend_rows_in). Empty for an empty lesson, and for a
// picture too small to hold the key beside anything else: there it would
// hide the very marks it explains.
Picture legend_for_picture(const PictureView& lesson, double width, double height, const LegendTexts& texts,
                           const std::string& settings_line);

}  // namespace diathlasi
