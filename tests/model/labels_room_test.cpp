// The labels of a whole lesson as painted: none writes over another, over a
// table of lessons where the march's labels crowd (a falling speed, a view
// zoomed out, a phone's width), with the scales, the exact fronts and the
// key drawn too; and the lesson's picture still holds every label.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "model/legend.h"
#include "model/lesson.h"
#include "rough_measure.h"
#include "surface/core/axes.h"
#include "surface/core/draw_plan.h"
#include "surface/core/picture_json.h"

namespace diathlasi {
namespace {

using testing::RoughMeasure;

// The texts painted and the boxes filled, in their order.
class Painted : public PrimitiveSink {
public:
    struct Mark {
        bool text;
        PlanRect rect;
        std::string words;
    };
    std::vector<Mark> marks;
    void fill(const PlanRect& r, PlanColor) override { marks.push_back({false, r, {}}); }
    void text(PlanPoint at, const std::string& t, float points, double factor, PlanColor) override {
        marks.push_back({true, RoughMeasure().text_box(t, points, factor, at), t});
    }
};

bool inside(const PlanRect& a, const PlanRect& b) {
    return a.left() >= b.left() && a.right() <= b.right() && a.top() >= b.top() && a.bottom() <= b.bottom();
}

struct Case {
    std::int16_t gradient, zoom;
    double width, height;
    bool exact_fronts;
    // Painted for a projector: the lesson's marks and labels larger, the
    // scales' numbers too.
    bool presentation = false;
};

TEST(LabelsRoom, NoPaintedTextOverlapsAnotherAndThePictureKeepsEveryLabel) {
    const Case cases[] = {
        {25, 20, 1000, 650, false},     {0, 20, 1000, 650, true},         {-5, 20, 1000, 650, true},
        {-5, 100, 1000, 650, true},     {-10, 60, 1000, 650, false},      {0, 100, 390, 420, true},
        {-5, 20, 390, 420, true},       {25, 100, 390, 420, true},        {-5, 100, 1000, 650, true, true},
        {0, 20, 1000, 650, true, true}, {-10, 60, 390, 420, false, true}, {25, 20, 1344, 1080, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "gradient " << c.gradient << ", zoom " << c.zoom << ", " << c.width
                                          << " px" << (c.presentation ? ", presentation" : ""));
        Lesson lesson;
        if (c.presentation) {
            LessonTexts texts = LessonTexts::greek();
            texts.axes.size = 1.4;
            lesson.set_texts(texts);
        }
        LessonOverlays overlays;
        overlays.exact_fronts = c.exact_fronts;
        lesson.set_overlays(overlays);
        lesson.start(Settings{c.gradient, c.zoom});
        for (const char* angle : {"-60", "-30", "0", "20", "45"}) ASSERT_EQ(lesson.new_angle(angle), "");
        const Picture view = lesson.view_picture(true, c.width, c.height).flattened();
        const Picture shown = compose_picture(view, overlay_for(view),
                                              legend_for_picture(view, c.width, c.height, {}, lesson.settings_line()));

        Painted sink;
        PlanOptions options;
        if (c.presentation) options.marks = MarkScale::presentation();
        plan_picture(shown, 0, PlanRect{0, 0, c.width, c.height}, options, RoughMeasure(), sink);
        const auto& m = sink.marks;
        // The key's own lines are set by the key, closer than a rough box.
        std::set<std::string> key_words;
        for (const DrawOp& op : shown.ops())
            if (op.kind == OpKind::Text && op.layer == Layer::Legend) key_words.insert(shown.text_of(op));
        std::size_t texts = 0;
        for (std::size_t i = 0; i < m.size(); ++i) {
            if (!m[i].text) continue;
            ++texts;
            for (std::size_t j = i + 1; j < m.size(); ++j) {
                if (!m[j].text) continue;
                const PlanRect both = m[i].rect.intersected(m[j].rect);
                if (both.is_empty() || (key_words.count(m[i].words) && key_words.count(m[j].words))) continue;
                // Overlapping is only allowed where a box painted between
                // them hid the first.
                bool hidden = false;
                for (std::size_t k = i + 1; k < j && !hidden; ++k) hidden = !m[k].text && inside(both, m[k].rect);
                EXPECT_TRUE(hidden) << "\"" << m[i].words << "\" under \"" << m[j].words << "\"";
            }
        }
        // None of the key's lines is left out.
        for (const std::string& words : key_words)
            EXPECT_TRUE(std::any_of(m.begin(), m.end(), [&](const auto& mark) { return mark.words == words; }))
                << "the key's \"" << words << "\" left out";
        // The corner label of the last angle shows.
        bool corner = false;
        for (const auto& mark : m) corner |= mark.text && mark.words == lesson.texts().model.angle_label + "45";
        EXPECT_TRUE(corner);

        // The picture keeps every label as the lesson drew it: one a step
        // of the march, whatever was left out.
        std::size_t step_labels = 0, all_texts = 0;
        for (const DrawOp& op : shown.ops()) {
            if (op.kind != OpKind::Text) continue;
            ++all_texts;
            step_labels += op.layer == Layer::Labels && op.step != kNoStep;
        }
        EXPECT_EQ(step_labels, static_cast<std::size_t>(lesson.state().last_front + 1));
        EXPECT_LE(texts, all_texts);
        const std::string json = picture_to_json(lesson.picture());
        EXPECT_NE(json.find(lesson.texts().model.step_label + std::to_string(lesson.state().last_front)),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace diathlasi
