#pragma once
// A handout laid out on a sheet: an image, or a page of paper. The drawing
// keeps its equal units and its own proportions, the key stands beside it
// or below it and never over it, and a title line above says which settings
// the drawing shows. Every back end takes the layout from here and only
// paints the parts where it is told.

#include <optional>
#include <string>
#include <string_view>

#include "surface/core/draw_plan.h"
#include "surface/core/picture.h"
#include "surface/core/picture_view.h"

namespace diathlasi {

// What a handout is made of, before it is laid out.
struct Handout {
    PictureView drawing;           // the lesson with its scales
    double width = 0, height = 0;  // the size the drawing was made for, in pixels
    Picture key;                   // on a panel of its own, one unit a pixel, y down; empty: none
    std::string title;             // one line, cut at its " · " where too long; empty: none

    // Nothing but the drawing: an image of it is the drawing alone.
    bool drawing_only() const { return key.empty() && title.empty(); }
};

// The paper a PDF is printed on.
enum class Paper { A4, Letter };
// "a4" and "letter"; nothing for another name.
std::optional<Paper> paper_named(std::string_view name);
std::string_view paper_name(Paper paper);

// Sheets are measured in pixels of 1/96 inch: on paper a pixel of the
// drawing or of the key is as large as on a screen of that resolution.
inline constexpr double kSheetPxPerInch = 96;
inline constexpr double kSheetPxPerMm = kSheetPxPerInch / 25.4;
// The blank edge of an image handout, and the room between its parts.
inline constexpr double kImageMarginPx = 12;
inline constexpr double kSheetGapPx = 12;
// The blank edge of a printed page, wide enough for any printer.
inline constexpr double kPaperMarginPx = 15 * kSheetPxPerMm;
// The title's letters, in points.
inline constexpr double kTitleFontPoints = 12;

// A part's place on a sheet: its own size times `scale`, its top-left
// corner at (at.x, at.y).
struct SheetPart {
    PlanRect at;
    double scale = 1;
    bool present() const { return at.w > 0 && at.h > 0; }
};

struct SheetLayout {
    double width = 0, height = 0;  // the whole sheet
    SheetPart title, drawing, key;
    Picture title_panel;  // the title, cut into lines for the sheet's width
    bool landscape = false;
};

// The page's size, portrait, in sheet pixels.
double paper_width(Paper paper);
double paper_height(Paper paper);

// An image: the drawing at its own size, kImageMarginPx in from the edges,
// the title above it and the key right of it, or under it where it is
// taller than the drawing.
SheetLayout image_sheet(const Handout& handout);

// A page of `paper`, upright or on its side, whichever shows the drawing
// larger: the title at the top, then the drawing as large as the page
// allows within kPaperMarginPx, the key beside or below it, whichever
// leaves the drawing larger. The key and the title keep their size unless
// the page is too small for them.
SheetLayout paper_sheet(const Handout& handout, Paper paper);

// The title on a panel of its own (one unit a pixel, y down), cut into lines
// no wider than `width` at its separators " · "; empty for an empty title.
Picture title_panel(const std::string& title, double width);

}  // namespace diathlasi
