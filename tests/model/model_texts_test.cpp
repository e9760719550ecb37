// The model's words come from its texts: the labels it draws, the notice and
// the prompt. The numbers between the words keep their own format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/angle_reply.h"
#include "model_fixture.h"

namespace diathlasi {
namespace {

using testing::ModelRig;
using testing::ops_of;

// Each text gets a distinct marker, so a drawn label or a notice shows which text it came from and
// where its number sits between the words.
ModelTexts marked_texts() {
    ModelTexts t;
    t.angle_label = "ANGLE:";
    t.step_label = "<STEP>";
    t.strange_value = "ODD[";
    t.strange_ray = "]RAY[";
    t.strange_step = "]STEP[";
    t.angle_prompt = "ASK";
    t.angle_meaning = "MEANS";
    t.rejected_reply_before = "<<";
    t.rejected_reply_after = ">> NO";
    return t;
}

// The strings of the picture's text operations, in drawing order.
std::vector<std::string> texts_drawn(const Picture& p) {
    std::vector<std::string> out;
    for (const DrawOp& op : ops_of(p, OpKind::Text)) out.push_back(p.text_of(op));
    return out;
}

TEST(ModelTexts, GreekByDefault) {
    const WaveModel model;
    EXPECT_EQ(model.texts().angle_label, "γωνία = ");
    EXPECT_EQ(model.texts().step_label, " T = ");
    EXPECT_EQ(model.texts().angle_prompt, "Δώσε γωνία");
    EXPECT_EQ(model.texts().angle_meaning,
              "0° οριζόντια προς τα δεξιά· θετικές γωνίες προς τα πάνω, αρνητικές προς τα κάτω");
    // The reply " x " is quoted as «x», without its surrounding spaces.
    EXPECT_EQ(angle_reply_error(" x "),
              "Το «x» δεν είναι γωνία. Δώσε τη γωνία σε μοίρες, με αριθμό, για παράδειγμα -30 ή 45,5.");
}

TEST(ModelTexts, LabelsOfASimulationRunAndANewAngle) {
    ModelRig rig;
    rig.model.set_texts(marked_texts());
    rig.model.run_simulation(rig.settings);
    std::vector<std::string> drawn = texts_drawn(rig.picture());
    // At least two labels, since the first two are read by index below.
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn.front(), "<STEP>0");
    EXPECT_EQ(drawn[1], "<STEP>1");
    EXPECT_EQ(drawn.back(), "ANGLE:-30");
    // Every label but the last is a step label numbered by its position, so steps run from 0 with
    // none skipped; the last is the default angle, -30.
    for (std::size_t k = 0; k + 1 < drawn.size(); ++k) EXPECT_EQ(drawn[k], "<STEP>" + std::to_string(k));

    rig.dialogs.reply("not an angle");
    // The first reply is rejected; the second uses a comma as its decimal point, and the label
    // shows 10 for it.
    rig.dialogs.reply("10,4");
    rig.model.ask_launch_angle(rig.settings);
    EXPECT_EQ(texts_drawn(rig.picture()).back(), "ANGLE:10");
    ASSERT_EQ(rig.dialogs.prompts().size(), 2u);
    EXPECT_EQ(rig.dialogs.prompts()[0].prompt, "ASK");
    EXPECT_EQ(rig.dialogs.prompts()[1].prompt, "ASK");
    EXPECT_EQ(rig.dialogs.hints(), (std::vector<std::string>{"MEANS", "MEANS"}));
    // The rejected reply comes back as the next prompt's default.
    EXPECT_EQ(rig.dialogs.prompts()[1].default_text, "not an angle");
    // One notice for the one rejected reply, wrapped in the before and after texts.
    ASSERT_EQ(rig.dialogs.notices().size(), 1u);
    EXPECT_EQ(rig.dialogs.notices()[0], "<<not an angle>> NO");
}

TEST(ModelTexts, StrangeValueNotice) {
    ModelRig rig;
    rig.model.set_texts(marked_texts());
    rig.start();
    SimulationState odd = rig.state();
    odd.front_y(5, 3) = 0.35;
    // 12.345 comes back as 12.35 in the notice, while 0.35 keeps its two decimals.
    odd.front_y(71, 28) = 12.345;
    // The restart keeps the marked texts and the same dialogs, so the notices land where the test
    // reads them.
    rig.restart_from(odd);
    rig.model.join_fronts(false);
    EXPECT_EQ(rig.dialogs.notices(), (std::vector<std::string>{"ODD[0.35]RAY[5]STEP[3", "ODD[12.35]RAY[71]STEP[28"}));
}

}  // namespace
}  // namespace diathlasi
