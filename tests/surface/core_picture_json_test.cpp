/*
 * Checks the JSON text of a picture. draw_one_of_each puts one operation of every kind into a
 * PlotSurface, and picture_to_json must turn it into an exact string. write_picture_json must hand
 * the same text to a sink in bounded pieces, and it must stop as soon as the sink returns false.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "surface/core/picture_json.h"
#include "surface/core/plot_surface.h"

namespace diathlasi {
namespace {

// Every kind of operation, every drawing state and the escapes of a text.
void draw_one_of_each(PlotSurface& s) {
    // This scale is the first object of the expected text; the y of -50.100000746548176 shows
    // there as -50.100002, the stored value rather than the argument as written.
    s.set_scale(-100, 50, 100, -150);
    s.set_line_width(5);
    s.draw_point(-50, -50.100000746548176, {255, 0, 0});
    s.set_line_width(1);
    s.set_line_style(LineStyle::Dotted);
    // A line with no colour given is written with "color": null; the dotted style is written as 2.
    s.draw_line(0, 0, 1, 2);
    // The style can also be set by its number; the next line's text carries "style": 1.
    s.set_line_style(1);
    s.draw_line(0.1, -1e-7, 1e30, 2, {0, 100, 255});
    s.fill_box(-2000, 0, 2000, -3000, {140, 195, 120});
    s.set_current_x(-100);
    s.set_current_y(50);
    s.write_text("a \"quoted\"\\ \n\t\x01 γωνία");
    s.set_font_size(14);
    s.write_text("γωνία = -30");
}

TEST(PictureJson, TheTextOfEveryKindOfOperation) {
    PlotSurface s;
    draw_one_of_each(s);
    EXPECT_EQ(picture_to_json(s.picture()),
              "{\"scale\": {\"left\": -100, \"top\": 50, \"right\": 100, \"bottom\": -150}, \"operations\": [\n"
              "  {\"op\": \"point\", \"x\": -50, \"y\": -50.100002, \"color\": [255, 0, 0], \"width\": 5},\n"
              "  {\"op\": \"line\", \"x1\": 0, \"y1\": 0, \"x2\": 1, \"y2\": 2, \"color\": null, \"width\": 1, "
              "\"style\": 2},\n"
              "  {\"op\": \"line\", \"x1\": 0.1, \"y1\": -1e-07, \"x2\": 1e+30, \"y2\": 2, \"color\": [0, 100, 255], "
              "\"width\": 1, \"style\": 1},\n"
              "  {\"op\": \"box\", \"x1\": -2000, \"y1\": 0, \"x2\": 2000, \"y2\": -3000, \"color\": [140, 195, 120]},\n"
              "  {\"op\": \"text\", \"x\": -100, \"y\": 50, \"text\": \"a \\\"quoted\\\"\\\\ \\n\\t\\u0001 γωνία\", "
              "\"size\": null},\n"
              "  {\"op\": \"text\", \"x\": -100, \"y\": 50, \"text\": \"γωνία = -30\", \"size\": 14}\n"
              "]}\n");
    // An untouched surface has the scale 0,0 to 1,1 and an empty operations array.
    EXPECT_EQ(picture_to_json(PlotSurface().picture()),
              "{\"scale\": {\"left\": 0, \"top\": 0, \"right\": 1, \"bottom\": 1}, \"operations\": []}\n");
}

TEST(PictureJson, ALargePictureIsHandedOverInPiecesThatMakeTheSameText) {
    PlotSurface s;
    draw_one_of_each(s);
    // 20000 more lines push the text above 2 MB, far more than one piece may hold.
    for (int k = 0; k < 20000; ++k) s.draw_line(k * 0.25, -k * 0.5, k + 1.0, 3.0 / (k + 1), {1, 2, 3});
    std::vector<std::string> pieces;
    ASSERT_TRUE(write_picture_json(s.picture(), [&pieces](std::string_view piece) {
        pieces.emplace_back(piece);
        return true;
    }));
    std::string joined;
    std::size_t largest = 0;
    for (const std::string& p : pieces) {
        joined += p;
        largest = std::max(largest, p.size());
    }
    EXPECT_EQ(joined, picture_to_json(s.picture()));
    // About 2 MB of text never held at once.
    EXPECT_GT(joined.size(), 2'000'000u);
    EXPECT_GT(pieces.size(), 20u);
    // Over 2,000,000 bytes in all, yet no single piece reaches 70,000.
    EXPECT_LT(largest, 70'000u);
}

TEST(PictureJson, ASinkThatFailsStopsTheWriting) {
    PlotSurface s;
    for (int k = 0; k < 20000; ++k) s.draw_line(k, k, k + 1, k + 1);
    int calls = 0;
    // The sink accepts the first piece and refuses the second, so writing stops after exactly two
    // calls and reports failure.
    EXPECT_FALSE(write_picture_json(s.picture(), [&calls](std::string_view) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace diathlasi
