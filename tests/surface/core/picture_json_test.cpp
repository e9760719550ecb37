// The picture's JSON form: escaping of texts, numbers JSON can't hold, layers.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include <vector>

#include "surface/core/picture_json.h"
#include "surface/core/plot_surface.h"

namespace diathlasi {
namespace {

// Builds a picture holding one text operation on the labels layer, with no colour, so its JSON has
// a single text member to search for.
Picture one_text(const std::string& text) {
    Picture p;
    DrawOp op;
    op.kind = OpKind::Text;
    op.has_color = false;
    op.layer = Layer::Labels;
    p.add_text(op, text);
    return p;
}

TEST(PictureJson, TextsAreEscaped) {
    struct Case {
        std::string text, written;
    };
    const Case cases[] = {
        {"γωνία = 45", "\"γωνία = 45\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"line\nbreak\ttab\rcr", "\"line\\nbreak\\ttab\\rcr\""},
        {std::string("nul\0bell\a\x1f", 10), "\"nul\\u0000bell\\u0007\\u001f\""},
        {"\x7f", "\"\x7f\""},  // DEL needs no escape in JSON
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        const std::string json = picture_to_json(one_text(c.text));
        // The trailing comma in the search shows that the text member is followed by another
        // member.
        EXPECT_NE(json.find("\"text\": " + c.written + ","), std::string::npos) << json;
    }
}

TEST(PictureJson, NumbersJsonCannotHoldAreNull) {
    Picture p;
    DrawOp op;
    op.kind = OpKind::Point;
    op.x1 = std::numeric_limits<float>::infinity();
    op.y1 = std::numeric_limits<float>::quiet_NaN();
    p.add(op);
    // The scale's first field is its left edge, so the negative infinity must appear as "left":
    // null.
    p.set_scale(Scale{-std::numeric_limits<float>::infinity(), 1, 2, -3});
    const std::string json = picture_to_json(p);
    EXPECT_NE(json.find("\"x\": null, \"y\": null"), std::string::npos) << json;
    EXPECT_NE(json.find("\"left\": null"), std::string::npos) << json;
    // No spelling of infinity or NaN may leak anywhere into the JSON.
    EXPECT_EQ(json.find("inf"), std::string::npos);
    EXPECT_EQ(json.find("nan"), std::string::npos);
}

TEST(PictureJson, EveryOperationNamesItsLayer) {
    Picture p;
    const Layer layers[] = {Layer::Medium, Layer::Fronts, Layer::Rays, Layer::Labels};
    for (const Layer l : layers) {
        DrawOp op;
        op.kind = OpKind::Line;
        op.layer = l;
        p.add(op);
    }
    const std::string json = picture_to_json(p);
    std::size_t at = 0;
    for (const char* name : {"medium", "fronts", "rays", "labels"}) {
        // Each search starts where the last match was found, so the layers must appear in the
        // order the operations were added.
        at = json.find(std::string("{\"op\": \"line\", \"layer\": \"") + name + "\"", at);
        EXPECT_NE(at, std::string::npos) << name << "\n" << json;
    }
}

// Every kind of operation, every drawing state and the escapes of a text.
void draw_one_of_each(PlotSurface& s) {
    s.set_scale(-100, 50, 100, -150);
    s.set_line_width(5);
    // The y value is narrowed to float when drawn and written as the float's shortest text,
    // "-50.100002".
    s.draw_point(-50, -50.100000746548176, {255, 0, 0});
    s.set_line_width(1);
    s.set_line_style(LineStyle::Dotted);
    s.draw_line(0, 0, 1, 2);
    // Style 1 is written as "style": 1, and the surface test shows it reads back as dashed.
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
    EXPECT_EQ(
        picture_to_json(s.picture()),
        "{\"scale\": {\"left\": -100, \"top\": 50, \"right\": 100, \"bottom\": -150}, \"operations\": [\n"
        "  {\"op\": \"point\", \"layer\": \"medium\", \"x\": -50, \"y\": -50.100002, \"color\": [255, 0, 0], "
        "\"width\": 5},\n"
        "  {\"op\": \"line\", \"layer\": \"medium\", \"x1\": 0, \"y1\": 0, \"x2\": 1, \"y2\": 2, \"color\": null, "
        "\"width\": 1, "
        "\"style\": 2},\n"
        "  {\"op\": \"line\", \"layer\": \"medium\", \"x1\": 0.1, \"y1\": -1e-07, \"x2\": 1e+30, \"y2\": 2, \"color\": "
        "[0, 100, 255], "
        "\"width\": 1, \"style\": 1},\n"
        "  {\"op\": \"box\", \"layer\": \"medium\", \"x1\": -2000, \"y1\": 0, \"x2\": 2000, \"y2\": -3000, \"color\": "
        "[140, 195, 120]},\n"
        "  {\"op\": \"text\", \"layer\": \"medium\", \"x\": -100, \"y\": 50, \"text\": \"a \\\"quoted\\\"\\\\ "
        "\\n\\t\\u0001 γωνία\", "
        "\"size\": null},\n"
        "  {\"op\": \"text\", \"layer\": \"medium\", \"x\": -100, \"y\": 50, \"text\": \"γωνία = -30\", \"size\": 14}\n"
        "]}\n");
    // A fresh surface has the scale 0, 0, 1, 1 and an empty operations array.
    EXPECT_EQ(picture_to_json(PlotSurface().picture()),
              "{\"scale\": {\"left\": 0, \"top\": 0, \"right\": 1, \"bottom\": 1}, \"operations\": []}\n");
}

TEST(PictureJson, ALargePictureIsHandedOverInPiecesThatMakeTheSameText) {
    PlotSurface s;
    draw_one_of_each(s);
    // Twenty thousand extra lines push the JSON past 2 MB, so the writer has to hand it over in
    // many pieces.
    for (int k = 0; k < 20000; ++k) s.draw_line(k * 0.25, -k * 0.5, k + 1.0, 3.0 / (k + 1), {1, 2, 3});
    std::vector<std::string> pieces;
    // The sink returns true to ask for more; write_picture_json reports overall success.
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
    // Every piece stays under 70,000 bytes, however large the whole text grows.
    EXPECT_LT(largest, 70'000u);
}

TEST(PictureJson, ExtraMembersFollowTheOperationsAndChangeNothingElse) {
    PlotSurface s;
    draw_one_of_each(s);
    const std::string plain = picture_to_json(s.picture());
    // Nothing extra: the picture's text alone.
    EXPECT_EQ(picture_to_json(s.picture(), ""), plain);
    const std::string extra = "\"ray_facts\": [], \"more\": null";
    const std::string with = picture_to_json(s.picture(), extra);
    ASSERT_EQ(plain.substr(plain.size() - 3), "]}\n");
    // The extra members are spliced in after the closing "]", behind a ",\n", just before the
    // final "}\n".
    EXPECT_EQ(with, plain.substr(0, plain.size() - 2) + ",\n" + extra + "}\n");
    // An empty picture too, and streamed as in pieces.
    EXPECT_EQ(
        picture_to_json(PlotSurface().picture(), extra),
        "{\"scale\": {\"left\": 0, \"top\": 0, \"right\": 1, \"bottom\": 1}, \"operations\": [],\n" + extra + "}\n");
    for (int k = 0; k < 20000; ++k) s.draw_line(k, k, k + 1, k + 1);
    std::string joined;
    ASSERT_TRUE(write_picture_json(
        s.picture(),
        [&joined](std::string_view piece) {
            joined += piece;
            return true;
        },
        extra));
    // The 6 counts the characters around the extra text: 4 for "\n],\n" and 2 for "}\n". The
    // streamed form must end in the same way as the whole one.
    EXPECT_EQ(joined.substr(joined.size() - extra.size() - 6), "\n],\n" + extra + "}\n");
}

TEST(PictureJson, ASinkThatFailsStopsTheWriting) {
    PlotSurface s;
    for (int k = 0; k < 20000; ++k) s.draw_line(k, k, k + 1, k + 1);
    int calls = 0;
    // The sink succeeds on its first call (1 < 2) and fails on its second. A count of exactly 2
    // shows that nothing more is sent after the failure.
    EXPECT_FALSE(write_picture_json(s.picture(), [&calls](std::string_view) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace diathlasi
