// A lesson as every face drives it: its steps against the model run by
// hand, the ray limit, a drag of the gradient bar as one change, and the
// order in which a view puts the lesson, its overlays and the scales.
#include "model/lesson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/angle_reply.h"
#include "surface/core/scripted_dialogs.h"

namespace diathlasi {
namespace {

bool same_ops(const Picture& a, const Picture& b) {
    if (a.size() != b.size() || !(a.scale() == b.scale())) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const DrawOp &x = a.ops()[i], &y = b.ops()[i];
        const bool same = x.x1 == y.x1 && x.y1 == y.y1 && x.x2 == y.x2 && x.y2 == y.y2 && x.color == y.color &&
                          x.kind == y.kind && x.has_color == y.has_color && x.width == y.width && x.style == y.style &&
                          x.layer == y.layer && x.step == y.step && x.font_size == y.font_size;
        if (!same) return false;
        if (x.kind == OpKind::Text && a.text_of(x) != b.text_of(y)) return false;
    }
    return true;
}

TEST(LessonTest, StartRepliesAndRezoomDrawWhatTheModelDrawsByHand) {
    Lesson lesson;
    lesson.start(Settings{10, 20});
    EXPECT_EQ(lesson.new_angle("45"), "");
    EXPECT_EQ(lesson.new_angle("   "), "");  // blank: as Cancel
    const std::string refused = lesson.new_angle("σαράντα");
    EXPECT_NE(refused.find("σαράντα"), std::string::npos);
    EXPECT_EQ(lesson.new_angle("-120"), "");
    lesson.rezoom(35);

    // The same steps straight on the model.
    PlotSurface surface;
    ScriptedDialogs dialogs(ScriptedDialogs::WhenNoReply::Cancel);
    WaveModel model;
    model.attach(&surface, &dialogs);
    Settings s{10, 20};
    model.run_simulation(s);
    for (const char* reply : {"45", "-120"}) {
        dialogs.reply(reply);
        model.ask_launch_angle(s);
    }
    s.zoom = 35;
    model.redraw_plot(s);

    EXPECT_EQ(lesson.settings(), s);
    EXPECT_EQ(lesson.state().rays_degrees, (std::vector<double>{-30, 45, -120}));
    EXPECT_EQ(lesson.new_rays(), 2u);
    EXPECT_TRUE(same_ops(lesson.picture(), surface.picture()));
    EXPECT_EQ(lesson.settings_line(), "συντελεστής ταχύτητας 0.10 · κλίμακα Χ 1.75 · γωνίες: -30°, 45°, -120°");

    // A new start forgets the rays and draws on a fresh picture.
    lesson.start(Settings{10, 20});
    EXPECT_EQ(lesson.new_rays(), 0u);
    EXPECT_EQ(lesson.state().rays_degrees.size(), 1u);
}

TEST(LessonTest, TheRayBeyondTheLimitIsRefusedOnEveryPath) {
    Lesson lesson;
    lesson.start(Settings{25, 20});
    // Straight up: each ray is a few operations, the limit is what counts.
    for (std::size_t n = 0; n < kMaxNewRays; ++n) ASSERT_EQ(lesson.new_angle("90"), "") << n;
    const std::size_t ops = lesson.picture().size();
    EXPECT_TRUE(lesson.at_ray_limit());
    const std::string said = lesson.new_angle("90");
    EXPECT_EQ(said, lesson.ray_limit_text());
    EXPECT_NE(said.find("1000"), std::string::npos);
    EXPECT_FALSE(lesson.launch(10));
    lesson.ask_new_angle();
    EXPECT_EQ(lesson.state().rays_degrees.size(), kMaxNewRays + 1);
    EXPECT_EQ(lesson.picture().size(), ops);
    // The refusals said so, and asked nothing.
    ASSERT_NE(lesson.own_dialogs(), nullptr);
    EXPECT_EQ(lesson.own_dialogs()->notices(), (std::vector<std::string>(2, said)));
    EXPECT_TRUE(lesson.own_dialogs()->prompts().size() == kMaxNewRays);

    // A zoom change keeps the rays; a new gradient starts afresh.
    lesson.rezoom(30);
    EXPECT_TRUE(lesson.at_ray_limit());
    lesson.change_gradient(Settings{20, 30});
    EXPECT_EQ(lesson.new_angle("90"), "");
    EXPECT_EQ(lesson.new_rays(), 1u);
}

TEST(LessonTest, ADragOfTheGradientBarIsOneChange) {
    Lesson lesson;
    EXPECT_EQ(lesson.previous(), nullptr);
    lesson.start(Settings{25, 20});
    lesson.new_angle("20");
    lesson.rezoom(30);  // no change of the gradient
    EXPECT_EQ(lesson.previous(), nullptr);

    Picture seen = previous_picture(lesson.picture());
    lesson.change_gradient(Settings{20, 30});
    ASSERT_NE(lesson.previous(), nullptr);
    EXPECT_TRUE(same_ops(*lesson.previous(), seen));
    EXPECT_EQ(lesson.previous_gradient(), 25);

    // Through every value a drag passes, the picture from before it stays.
    const Picture before_drag = previous_picture(lesson.picture());
    lesson.set_gradient_dragging(true);
    for (const std::int16_t g : {19, 15, 8}) {
        lesson.change_gradient(Settings{g, 30});
        EXPECT_TRUE(same_ops(*lesson.previous(), before_drag)) << g;
    }
    lesson.set_gradient_dragging(false);
    // The next change compares with where the drag ended.
    seen = previous_picture(lesson.picture());
    lesson.change_gradient(Settings{-5, 30});
    EXPECT_TRUE(same_ops(*lesson.previous(), seen));
    EXPECT_EQ(lesson.previous_gradient(), 8);
    // The same gradient again is no change.
    lesson.change_gradient(Settings{-5, 30});
    EXPECT_TRUE(same_ops(*lesson.previous(), seen));
}

TEST(LessonTest, StepsByKeysInQuickSuccessionAreOneChange) {
    // (seconds since the last change, gradient) in turn; the gradient the
    // faint picture must then show.
    struct Case {
        double at;
        std::int16_t gradient;
        std::int16_t previous;
    };
    const Case cases[] = {
        {10.0, 24, 25},  // the first step of a series keeps the picture before it
        {10.3, 23, 25},  // steps a moment apart leave it there
        {11.2, 22, 25},  // each within a second of the one before
        {12.5, 21, 22},  // a pause: a new change, from where the series ended
        {12.6, 21, 22},  // the same value is no change
        {12.0, 20, 21},  // a clock that went back starts a new series
        {12.9, 19, 21},
    };
    Lesson lesson;
    lesson.start(Settings{25, 20});
    for (const Case& c : cases) {
        lesson.change_gradient(Settings{c.gradient, 20}, c.at);
        ASSERT_TRUE(lesson.previous_gradient().has_value()) << c.at;
        EXPECT_EQ(*lesson.previous_gradient(), c.previous) << c.at;
    }
    // A change without a time is one of its own, and so is the next.
    lesson.change_gradient(Settings{18, 20});
    EXPECT_EQ(lesson.previous_gradient(), 19);
    lesson.change_gradient(Settings{17, 20}, 13.0);
    EXPECT_EQ(lesson.previous_gradient(), 18);

    // A drag is one change however slowly it goes, never part of a series
    // of steps just before or after it.
    lesson.set_gradient_dragging(true);
    for (const double at : {13.2, 18.0, 25.0})
        lesson.change_gradient(Settings{static_cast<std::int16_t>(at / 5), 20}, at);
    EXPECT_EQ(lesson.previous_gradient(), 17);
    lesson.set_gradient_dragging(false);
    lesson.change_gradient(Settings{4, 20}, 25.5);
    EXPECT_EQ(lesson.previous_gradient(), 5);
    lesson.change_gradient(Settings{3, 20}, 25.9);
    EXPECT_EQ(lesson.previous_gradient(), 5);
}

TEST(LessonTest, ALessonRunFromItsStepsDrawsTheSamePicture) {
    ScriptedDialogs dialogs(ScriptedDialogs::WhenNoReply::Cancel);
    WaveModel model;
    PlotSurface surface;
    Lesson lesson(model, surface, dialogs);
    lesson.start(Settings{-4, 20});
    dialogs.reply(" 2,5E1 ");
    lesson.ask_new_angle();
    dialogs.reply("no angle");
    dialogs.reply("");  // the second try given up
    lesson.ask_new_angle();
    lesson.rezoom(31);
    lesson.rezoom(12);
    EXPECT_TRUE(lesson.launch(-61.123456789012345));
    lesson.launch(170);
    lesson.rezoom(50);
    const std::vector<LessonStep>& steps = lesson.steps();
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].reply, "25");
    EXPECT_FALSE(steps[1].reply);
    EXPECT_EQ(steps[1].zoom, 12);  // zooms in a row are one step
    ASSERT_TRUE(steps[2].reply);
    EXPECT_EQ(parse_angle_degrees(*steps[2].reply), -61.123456789012345);  // the same double
    EXPECT_EQ(steps[3].reply, "170");
    EXPECT_EQ(steps[4].zoom, 50);
    EXPECT_EQ(lesson.start_settings(), (Settings{-4, 20}));
    EXPECT_EQ(lesson.settings(), (Settings{-4, 50}));

    Lesson again;
    again.replay(lesson.start_settings(), lesson.steps());
    EXPECT_TRUE(same_ops(again.picture(), lesson.picture()));
    EXPECT_EQ(again.state().rays_degrees, lesson.state().rays_degrees);
    EXPECT_EQ(again.settings(), lesson.settings());

    // A new start begins a new history.
    lesson.change_gradient(Settings{3, 50});
    EXPECT_TRUE(lesson.steps().empty());
    EXPECT_EQ(lesson.start_settings(), (Settings{3, 50}));
}

TEST(LessonTest, AViewPutsTheOverlaysAndScalesAroundTheLessonsMarks) {
    Lesson lesson;
    lesson.start(Settings{25, 20});
    lesson.change_gradient(Settings{10, 20});
    lesson.new_angle("40");
    lesson.set_overlays(LessonOverlays{4.0, true, true});
    const double w = 640, h = 480;
    const Picture first = lesson.view_picture(true, w, h).flattened();

    // Every operation of the lesson, in its order, untouched.
    EXPECT_TRUE(same_ops(picture_of_layers(first, LayerSet::all()
                                                      .without(Layer::Axes)
                                                      .without(Layer::MediumLayers)
                                                      .without(Layer::Previous)
                                                      .without(Layer::ExactFronts)
                                                      .without(Layer::LayeredRays)
                                                      .without(Layer::RayLabels)),
                         lesson.picture()));
    // The medium, then the thin layers over it, the scales, the faint
    // picture, the lesson's marks, and on top the exact fronts, the
    // layered rays and the rays' labels.
    const auto first_of = [&](Layer l) {
        const auto& ops = first.ops();
        return std::find_if(ops.begin(), ops.end(), [l](const DrawOp& op) { return op.layer == l; }) - ops.begin();
    };
    const auto last_of = [&](Layer l) {
        const auto& ops = first.ops();
        return ops.rend() - std::find_if(ops.rbegin(), ops.rend(), [l](const DrawOp& op) { return op.layer == l; }) - 1;
    };
    EXPECT_EQ(first.ops().front().layer, Layer::Medium);
    EXPECT_LT(last_of(Layer::Medium), first_of(Layer::MediumLayers));
    EXPECT_LT(last_of(Layer::MediumLayers), first_of(Layer::Axes));
    EXPECT_LT(last_of(Layer::Axes), first_of(Layer::Previous));
    EXPECT_LT(last_of(Layer::Previous), first_of(Layer::Fronts));
    EXPECT_LT(last_of(Layer::Rays), first_of(Layer::ExactFronts));
    EXPECT_LT(last_of(Layer::ExactFronts), first_of(Layer::LayeredRays));
    EXPECT_LT(last_of(Layer::LayeredRays), first_of(Layer::RayLabels));
    EXPECT_EQ(first.ops().back().layer, Layer::RayLabels);

    // A new ray adds its layered polyline (and its label) to what was
    // drawn; the overlays are then those drawn from scratch.
    lesson.new_angle("-60");
    bool changed = false;
    const OverlayPictures& grown = lesson.view_overlays(w, h, &changed);
    EXPECT_TRUE(changed);
    const OverlayPictures fresh = draw_lesson_overlays(lesson.overlays(), lesson.state(), lesson.picture(), w, h,
                                                       lesson.previous(), lesson.texts().model.step_label);
    EXPECT_TRUE(same_ops(grown.under, fresh.under));
    EXPECT_TRUE(same_ops(picture_of_layers(grown.over, LayerSet::all().without(Layer::RayLabels)), fresh.over));
    lesson.view_overlays(w, h, &changed);
    EXPECT_FALSE(changed);
    // Switched off, the faint picture leaves the view: only the rays' labels stay.
    lesson.set_overlays(LessonOverlays{std::nullopt, false, false});
    const OverlayPictures& off = lesson.view_overlays(w, h, &changed);
    EXPECT_TRUE(off.under.empty());
    EXPECT_EQ(layers_in(off.over), LayerSet::none().with(Layer::RayLabels));
    EXPECT_TRUE(changed);
}

// Every text by its name, each name once: what the page hands over from the
// catalogue lands in the one field it names, and a name no text has is refused.
TEST(LessonTest, EachTextHasANameOfItsOwn) {
    LessonTexts texts;
    std::vector<std::string> names;
    for_each_lesson_text(texts, [&](std::string_view name, std::string&) { names.emplace_back(name); });
    EXPECT_EQ(names.size(), sizeof(LessonTexts) / sizeof(std::string));
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const std::string& name : names) ASSERT_TRUE(set_lesson_text(texts, name, "<" + name + ">"));
    EXPECT_EQ(texts.model.angle_label, "<ModelTexts.angle_label>");
    EXPECT_EQ(texts.legend.fronts_differ, "<LegendTexts.fronts_differ>");
    EXPECT_EQ(texts.settings_line.more_angles, "<SettingsLineTexts.more_angles>");
    // Each field got its own name, none another's.
    std::set<std::string> seen;
    for_each_lesson_text(texts, [&](std::string_view name, std::string& field) {
        EXPECT_EQ(field, "<" + std::string(name) + ">");
        seen.insert(field);
    });
    EXPECT_EQ(seen.size(), names.size());
    EXPECT_FALSE(set_lesson_text(texts, "ModelTexts.no_such_text", "x"));
    EXPECT_FALSE(set_lesson_text(texts, "", "x"));
}

TEST(LessonTest, TheLimitsReachThePageAsOneObject) {
    EXPECT_EQ(limits_json(),
              "{\"gradient\":[-10,30],\"zoom\":[1,100],\"new_rays\":1000,\"thickness\":[0.01,50],"
              "\"thickness_slider\":[100,20],\"geophones\":200,\"default_geophones\":12,\"noise\":10}");
}

}  // namespace
}  // namespace diathlasi
