// A handout on a sheet: the drawing at equal units and as large as the sheet
// allows, the key beside or below it and never over it, the title above.
#include "surface/core/sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "surface/core/plot_surface.h"

namespace diathlasi {
namespace {

// A panel of w x h units, one unit a pixel, with something on it.
Picture panel(double w, double h) {
    PlotSurface plot;
    plot.set_scale(0, 0, w, h);
    plot.fill_box(0, 0, w, h, Rgb{255, 255, 255});
    return plot.picture();
}

bool overlap(const PlanRect& a, const PlanRect& b) {
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

bool within(const PlanRect& inner, const PlanRect& outer) {
    const double e = 1e-9;
    return inner.left() >= outer.left() - e && inner.top() >= outer.top() - e && inner.right() <= outer.right() + e &&
           inner.bottom() <= outer.bottom() + e;
}

Handout handout_of(double w, double h, double kw, double kh, std::string title) {
    Handout handout;
    handout.width = w;
    handout.height = h;
    if (kw > 0) handout.key = panel(kw, kh);
    handout.title = std::move(title);
    return handout;
}

const std::string kTitle = "συντελεστής ταχύτητας 0.25 · κλίμακα Χ 1.00 · γωνίες: -30°, -60°, 45°";

struct Shape {
    double w, h, kw, kh;
};
// The command line's usual size, a tall and a wide picture, a small one, a
// key taller than its drawing, and a key larger than any page leaves room for.
const Shape kShapes[] = {{1344, 1080, 382, 290}, {500, 900, 382, 420}, {1600, 400, 382, 290},
                         {400, 300, 300, 200},   {800, 200, 382, 420}, {1344, 1080, 2000, 3000}};

TEST(ImageSheet, TheKeyStandsBesideTheDrawingOrBelowItNeverOverIt) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        const Handout handout = handout_of(s.w, s.h, s.kw, s.kh, kTitle);
        const SheetLayout sheet = image_sheet(handout);
        const PlanRect all{0, 0, sheet.width, sheet.height};
        // The drawing at its own size: every mark where the plot has it.
        EXPECT_EQ(sheet.drawing.scale, 1);
        EXPECT_EQ(sheet.drawing.at.w, s.w);
        EXPECT_EQ(sheet.drawing.at.h, s.h);
        EXPECT_EQ(sheet.key.at.w, s.kw);
        EXPECT_EQ(sheet.key.at.h, s.kh);
        for (const SheetPart* part : {&sheet.drawing, &sheet.key, &sheet.title}) {
            ASSERT_TRUE(part->present());
            EXPECT_TRUE(
                within(part->at, all.adjusted(kImageMarginPx, kImageMarginPx, -kImageMarginPx, -kImageMarginPx)));
        }
        EXPECT_FALSE(overlap(sheet.key.at, sheet.drawing.at));
        EXPECT_FALSE(overlap(sheet.title.at, sheet.drawing.at));
        EXPECT_FALSE(overlap(sheet.title.at, sheet.key.at));
        // Beside a drawing at least as tall as the key, below one shorter.
        if (s.kh <= s.h) {
            EXPECT_GE(sheet.key.at.left(), sheet.drawing.at.right() + kSheetGapPx);
        } else {
            EXPECT_GE(sheet.key.at.top(), sheet.drawing.at.bottom() + kSheetGapPx);
        }
        // The title above, on whole pixels, so that the drawing keeps its own.
        EXPECT_LE(sheet.title.at.bottom() + kSheetGapPx, sheet.drawing.at.top());
        EXPECT_EQ(sheet.drawing.at.x, std::floor(sheet.drawing.at.x));
        EXPECT_EQ(sheet.drawing.at.y, std::floor(sheet.drawing.at.y));
    }
}

TEST(ImageSheet, WithoutAKeyOrATitleTheDrawingAloneIsLeft) {
    const Handout bare = handout_of(640, 480, 0, 0, "");
    EXPECT_TRUE(bare.drawing_only());
    const SheetLayout sheet = image_sheet(bare);
    EXPECT_FALSE(sheet.key.present());
    EXPECT_FALSE(sheet.title.present());
    EXPECT_TRUE(sheet.title_panel.empty());
    EXPECT_FALSE(handout_of(640, 480, 0, 0, "x").drawing_only());
}

TEST(PaperSheet, OnThePaperAskedForWithinItsMarginsAtEqualUnitsAndAsLargeAsItAllows) {
    for (const Paper paper : {Paper::A4, Paper::Letter}) {
        for (const Shape& s : kShapes) {
            SCOPED_TRACE(std::string(paper_name(paper)) + " " + std::to_string(s.w) + "x" + std::to_string(s.h));
            const Handout handout = handout_of(s.w, s.h, s.kw, s.kh, kTitle);
            const SheetLayout sheet = paper_sheet(handout, paper);
            // Upright or on its side, the paper's own size.
            const double pw = paper_width(paper), ph = paper_height(paper);
            EXPECT_EQ(sheet.width, sheet.landscape ? ph : pw);
            EXPECT_EQ(sheet.height, sheet.landscape ? pw : ph);
            const PlanRect inside = PlanRect{0, 0, sheet.width, sheet.height}.adjusted(
                kPaperMarginPx, kPaperMarginPx, -kPaperMarginPx, -kPaperMarginPx);
            // x and y at one scale: the drawing's own proportions.
            EXPECT_NEAR(sheet.drawing.at.w / s.w, sheet.drawing.scale, 1e-12);
            EXPECT_NEAR(sheet.drawing.at.h / s.h, sheet.drawing.scale, 1e-12);
            for (const SheetPart* part : {&sheet.drawing, &sheet.key, &sheet.title}) {
                ASSERT_TRUE(part->present());
                EXPECT_TRUE(within(part->at, inside));
            }
            EXPECT_FALSE(overlap(sheet.key.at, sheet.drawing.at));
            EXPECT_FALSE(overlap(sheet.title.at, sheet.drawing.at));
            EXPECT_FALSE(overlap(sheet.title.at, sheet.key.at));
            EXPECT_LE(sheet.title.at.bottom(), sheet.drawing.at.top());
            // As large as the page allows: the drawing and its key fill the
            // room across or down, with none left to grow into.
            const bool beside = sheet.key.at.left() >= sheet.drawing.at.right();
            const double block = beside ? sheet.key.at.right() - sheet.drawing.at.left()
                                        : std::max(sheet.drawing.at.w, sheet.key.at.w);
            const double across = inside.w - block;
            const double down = inside.bottom() - (beside ? sheet.drawing.at.bottom() : sheet.key.at.bottom());
            EXPECT_GE(across, -1e-9);
            EXPECT_GE(down, -1e-9);
            EXPECT_LT(std::min(across, down), 1e-6);
            // The key keeps its size where the page has room for it.
            if (s.kw < 600 && s.kh < 600) {
                EXPECT_EQ(sheet.key.scale, 1);
            }
            // On its side a wide picture fills more of the page.
            if (s.w >= 1.5 * s.h) {
                EXPECT_TRUE(sheet.landscape);
            }
        }
    }
}

TEST(PaperSheet, APictureAloneFillsThePageWithinItsMargins) {
    const Handout alone = handout_of(1344, 1080, 0, 0, "");
    const SheetLayout sheet = paper_sheet(alone, Paper::A4);
    EXPECT_TRUE(sheet.landscape);
    EXPECT_FALSE(sheet.key.present());
    EXPECT_FALSE(sheet.title.present());
    EXPECT_NEAR(sheet.drawing.at.h, sheet.height - 2 * kPaperMarginPx, 1e-9);
    EXPECT_NEAR(sheet.drawing.at.top(), kPaperMarginPx, 1e-9);
}

TEST(PaperSheet, PaperNames) {
    EXPECT_EQ(paper_named("a4"), Paper::A4);
    EXPECT_EQ(paper_named("letter"), Paper::Letter);
    for (const char* bad : {"A4", "", "legal", "a4 "}) EXPECT_FALSE(paper_named(bad)) << bad;
    EXPECT_EQ(paper_name(Paper::Letter), "letter");
    // 210 x 297 mm and 8.5 x 11 inches, in points.
    EXPECT_NEAR(paper_width(Paper::A4) * 72 / kSheetPxPerInch, 595.28, 0.01);
    EXPECT_NEAR(paper_height(Paper::A4) * 72 / kSheetPxPerInch, 841.89, 0.01);
    EXPECT_EQ(paper_width(Paper::Letter) * 72 / kSheetPxPerInch, 612);
    EXPECT_EQ(paper_height(Paper::Letter) * 72 / kSheetPxPerInch, 792);
}

TEST(TitlePanel, CutAtItsSeparatorsWhereTooWideAndKeptWholeOtherwise) {
    const auto lines = [](const Picture& p) {
        std::vector<std::string> out;
        for (const DrawOp& op : p.ops())
            if (op.kind == OpKind::Text) out.push_back(p.text_of(op));
        return out;
    };
    EXPECT_EQ(lines(title_panel(kTitle, 2000)), std::vector<std::string>{kTitle});
    EXPECT_EQ(lines(title_panel(kTitle, 450)),
              (std::vector<std::string>{"συντελεστής ταχύτητας 0.25 · κλίμακα Χ 1.00", "γωνίες: -30°, -60°, 45°"}));
    const Picture narrow = title_panel(kTitle, 10);
    EXPECT_EQ(lines(narrow).size(), 3u);
    EXPECT_TRUE(title_panel("", 500).empty());
    // Its frame holds its lines: one unit a pixel, y down.
    EXPECT_GT(narrow.scale().height, 0);
    EXPECT_EQ(narrow.ops().front().layer, Layer::Legend);
}

}  // namespace
}  // namespace diathlasi
