// The picture's JSON form: escaping of texts, numbers JSON can't hold, layers.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "surface/core/picture_json.h"

namespace diathlasi {
namespace {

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
    p.set_scale(Scale{-std::numeric_limits<float>::infinity(), 1, 2, -3});
    const std::string json = picture_to_json(p);
    EXPECT_NE(json.find("\"x\": null, \"y\": null"), std::string::npos) << json;
    EXPECT_NE(json.find("\"left\": null"), std::string::npos) << json;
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
        at = json.find(std::string("{\"op\": \"line\", \"layer\": \"") + name + "\"", at);
        EXPECT_NE(at, std::string::npos) << name << "\n" << json;
    }
}

}  // namespace
}  // namespace diathlasi
