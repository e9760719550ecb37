// What the survey draws and how a press on its record section is read: the
// travel-time curve's time axis reaching every pick, and the picks put,
// moved and removed by the rule every face shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "model/lesson.h"
#include "model/survey.h"
#include "model/survey_picture.h"
#include "surface/core/axes.h"
#include "surface/core/picture_json.h"

namespace diathlasi {
namespace {

constexpr double kViewW = 1344, kViewH = 1080;

// The top of the curve's time axis: its vertical line from 0 up.
double time_axis_top(const Picture& p) {
    for (const DrawOp& op : p.ops())
        if (op.kind == OpKind::Line && op.has_color && op.color == kAxesColor && op.x1 == op.x2 && op.y1 == 0 &&
            op.y2 > 0)
            return op.y2;
    ADD_FAILURE() << "no time axis";
    return 0;
}

TEST(SurveyPicture, TheTimeAxisReachesPicksLaterThanTheCurve) {
    // One pick made `late` times the latest exact arrival (0: every pick on
    // the curve), at rising and falling speeds, through the lesson's picture
    // and the function the window draws with.
    struct Case {
        std::int16_t gradient;
        double late;
    };
    for (const Case& c : {Case{25, 0}, Case{25, 1.5}, Case{25, 4}, Case{-10, 0}, Case{-10, 4}, Case{0, 12}}) {
        SCOPED_TRACE(::testing::Message() << "gradient " << c.gradient << ", late " << c.late);
        Lesson lesson;
        lesson.start(Settings{c.gradient, 20});
        lesson.set_survey(SurveySettings{});
        const auto exact = lesson.survey(kViewW, kViewH);
        ASSERT_TRUE(exact);
        std::vector<std::optional<double>> picks = exact->arrivals;
        double latest_exact = 0;
        std::size_t last = 0;
        for (std::size_t g = 0; g < picks.size(); ++g)
            if (picks[g]) {
                latest_exact = std::max(latest_exact, *picks[g]);
                last = g;
            }
        ASSERT_GT(latest_exact, 0);
        if (c.late > 0) picks[last] = c.late * latest_exact;
        lesson.set_survey_picks(picks);
        const auto survey = lesson.survey(kViewW, kViewH);
        const double latest_pick = std::max(latest_exact, c.late * latest_exact);

        const Picture lesson_face = lesson.survey_travel_time_picture(survey, 480, 300, kViewW, kViewH);
        PlotSurface window_face;
        const auto [x_from, x_to] = travel_time_range(lesson.picture(), kViewW, kViewH);
        draw_travel_times_with_survey(window_face, travel_time_data(lesson.state(), x_from, x_to), survey,
                                      lesson.state().source_x, lesson.state().source_y, 480, 300, TravelTimeTexts{},
                                      SurveyTexts{});
        EXPECT_EQ(picture_to_json(lesson_face), picture_to_json(window_face.picture()));

        // Where the axis ends without the survey: the curve, the march's
        // points and the rays' exits.
        const double before = time_axis_top(lesson.travel_time_picture(480, 300, kViewW, kViewH));
        if (c.late > 0) {
            EXPECT_GT(latest_pick, before);
        }
        const double top = time_axis_top(lesson_face);
        EXPECT_GE(top, latest_pick);
        EXPECT_GE(top, before);
        // Not far beyond: the round tick at or above the latest of both.
        EXPECT_LT(top, 2 * std::max(latest_pick, before));
        // Every pick and the fitted curve inside the axis.
        int picks_drawn = 0;
        for (const DrawOp& op : lesson_face.ops()) {
            if (op.layer == Layer::Picks) {
                ++picks_drawn;
                EXPECT_LE(op.y1, top);
            }
            if (op.layer == Layer::SurveyFit && op.kind == OpKind::Line) {
                EXPECT_LE(op.y1, top);
                EXPECT_LE(op.y2, top);
            }
        }
        EXPECT_EQ(picks_drawn, std::count_if(picks.begin(), picks.end(), [](const auto& p) { return p.has_value(); }));
    }
}

TEST(SurveyPicture, APressPicksOnATraceAndRemovesOnAPick) {
    Lesson lesson;
    lesson.start(Settings{25, 20});
    SurveySettings settings;
    settings.positions = std::vector<double>{-40, 0, 200};
    settings.count = 3;
    lesson.set_survey(settings);
    lesson.set_survey_picks(std::vector<std::optional<double>>{std::nullopt, 2.0, std::nullopt});
    const auto survey = lesson.survey(kViewW, kViewH);
    ASSERT_TRUE(survey);
    const double w = 400, h = 320;
    const RecordLayout l = record_layout(*survey, w, h);
    const double col1 = l.px_of_x(0), pick_row = l.px_of_t(2.0), below = h - 2;

    using Kind = RecordPress::Kind;
    struct Case {
        double px, py;
        PressButton button;
        Kind kind;
        std::size_t geophone;
    };
    for (const Case& c : {
             Case{col1, l.px_of_t(1.0), PressButton::Left, Kind::Pick, 1},
             Case{col1 + 5, l.px_of_t(1.0), PressButton::Left, Kind::Pick, 1},  // beside the trace
             Case{l.px_of_x(200), l.px_of_t(0.5), PressButton::Left, Kind::Pick, 2},
             Case{col1, below, PressButton::Left, Kind::Pick, 1},  // down to the record's end
             Case{(col1 + l.px_of_x(200)) / 2, l.px_of_t(1.0), PressButton::Left, Kind::Nothing, 0},
             Case{col1, l.top_px - 3, PressButton::Left, Kind::Nothing, 0},  // above the record
             Case{col1, pick_row + 3, PressButton::Right, Kind::Remove, 1},
             Case{col1, pick_row + 14, PressButton::Right, Kind::Nothing, 0},       // on the trace, off the pick
             Case{l.px_of_x(-40), pick_row, PressButton::Right, Kind::Nothing, 0},  // a trace without a pick
         }) {
        SCOPED_TRACE(::testing::Message() << "at " << c.px << "," << c.py);
        const RecordPress p = record_press(*survey, l, c.px, c.py, c.button, kRecordReachPx);
        EXPECT_EQ(p.kind, c.kind);
        if (p.kind == Kind::Nothing) continue;
        EXPECT_EQ(p.geophone, c.geophone);
        if (p.kind == Kind::Pick) {
            EXPECT_EQ(p.t, record_time_at(l, c.py));
            EXPECT_GE(p.t, 0);
            EXPECT_LE(p.t, l.t_bottom);
        }
    }
    EXPECT_EQ(record_time_at(l, below), std::min(l.t_of_px(below), l.t_bottom));
    EXPECT_NEAR(record_time_at(l, l.px_of_t(1.25)), 1.25, 1e-12);
}

TEST(SurveyPicture, TheLessonKeepsWhatAPressAndADragDo) {
    Lesson lesson;
    lesson.start(Settings{25, 20});
    lesson.set_survey(SurveySettings{});
    const auto before = lesson.survey(kViewW, kViewH);
    ASSERT_TRUE(before);
    const double w = 480, h = 384;
    const RecordLayout l = record_layout(*before, w, h);
    // The automatic picks until the class makes one; then those, and the class's.
    const double col = l.px_of_x(before->geophones[4]);
    const RecordPress put = lesson.press_record_section(col, l.px_of_t(3.0), PressButton::Left, w, h, kViewW, kViewH);
    ASSERT_EQ(put.kind, RecordPress::Kind::Pick);
    ASSERT_EQ(put.geophone, 4u);
    auto after = lesson.survey(kViewW, kViewH);
    EXPECT_NEAR(*after->picks[4], 3.0, l.t_bottom / (h - l.top_px - l.bottom_px));
    for (std::size_t g = 0; g < after->picks.size(); ++g) {
        if (g == 4) continue;
        EXPECT_EQ(after->picks[g], before->picks[g]) << g;
    }
    lesson.drag_record_pick(4, l.px_of_t(2.0), w, h, kViewW, kViewH);
    after = lesson.survey(kViewW, kViewH);
    EXPECT_EQ(*after->picks[4], record_time_at(l, l.px_of_t(2.0)));
    const RecordPress removed = lesson.press_record_section(col, l.px_of_t(2.0) + 4, PressButton::Right, w, h, kViewW,
                                                            kViewH);
    EXPECT_EQ(removed.kind, RecordPress::Kind::Remove);
    EXPECT_FALSE(lesson.survey(kViewW, kViewH)->picks[4]);

    // Clearing takes every pick away, the reading brings the automatic ones back.
    lesson.clear_survey_picks(kViewW, kViewH);
    const auto cleared = lesson.survey(kViewW, kViewH);
    EXPECT_TRUE(std::none_of(cleared->picks.begin(), cleared->picks.end(), [](const auto& p) { return p; }));
    EXPECT_FALSE(cleared->fit.ok());
    lesson.read_survey_picks(kViewW, kViewH);
    EXPECT_EQ(lesson.survey(kViewW, kViewH)->picks, before->picks);

    // The same medium run again keeps them; another medium takes them away.
    lesson.drag_record_pick(2, l.px_of_t(1.0), w, h, kViewW, kViewH);
    const auto kept = lesson.survey(kViewW, kViewH)->picks;
    lesson.start(Settings{25, 20});
    EXPECT_EQ(lesson.survey(kViewW, kViewH)->picks, kept);
    lesson.start(Settings{10, 20});
    const auto other = lesson.survey(kViewW, kViewH)->picks;
    EXPECT_TRUE(std::none_of(other.begin(), other.end(), [](const auto& p) { return p; }));
}

}  // namespace
}  // namespace diathlasi
