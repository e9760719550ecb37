// The overlays on the command line: their options, the layers they put in
// an exported picture, and the travel-time curve written as a table.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <sstream>

#include "command_line_export_fixture.h"
#include "model/lesson_overlays.h"
#include "model/physics.h"
#include "model/travel_times.h"
#include "ui/command_line.h"
#include "ui/headless.h"

namespace diathlasi {
namespace {

using Kind = UsageError::Kind;

// Tests the overlay options of the command line: how --layers, --exact-fronts, --previous-gradient
// and --travel-times are parsed and refused, and what each puts in an export. The parse tests call
// parse_command_line and check the error kind and usage_message. The export tests run the program
// through the CommandLineExport fixture's run, path, read and messages, then search the written
// JSON text for layer names, parse it with Qt's JSON classes, or read a travel-time table back
// with parse_travel_times_csv. Expected figures come from the model's own layered_exit_x and
// physics::first_arrival, and doubles are compared exactly, so the written files must carry those
// values unrounded.
TEST(OverlayOptions, AreReadWithTheirValues) {
    const CommandLine cl = parse_command_line({"--layers", "2.5", "--exact-fronts", "--previous-gradient=10",
                                               "--export", "a.png", "--travel-times", "t.CSV"});
    ASSERT_FALSE(cl.error) << usage_message(cl);
    // The --previous-gradient option both turns its overlay on and gives its own value.
    EXPECT_EQ(cl.overlays, (LessonOverlays{2.5, true, true}));
    EXPECT_EQ(cl.previous_gradient, 10);
    EXPECT_EQ(cl.travel_times_file, "t.CSV");
    // Without them nothing is overlaid, not even the comparison.
    EXPECT_EQ(parse_command_line({"--export", "a.png"}).overlays, (LessonOverlays{std::nullopt, false, false}));
    // The curve may be written alone, with the rays asked for.
    const CommandLine alone = parse_command_line({"--travel-times", "t.svg", "--angle", "45"});
    EXPECT_FALSE(alone.error) << usage_message(alone);

    struct Bad {
        std::vector<std::string> args;
        Kind kind;
    };
    // Each bad line must fail with its kind: a thickness below 0.01 or above 50, with a comma, nan
    // or empty; a gradient of 31; a table type other than csv, svg or json; overlay options
    // without --export, --exact-fronts even beside --travel-times; a value given to a flag; and a
    // flag given twice.
    for (const Bad& b :
         {Bad{{"--layers", "0.001", "--export", "a.png"}, Kind::BadLayerThickness},
          Bad{{"--layers", "51", "--export", "a.png"}, Kind::BadLayerThickness},
          Bad{{"--layers", "2,5", "--export", "a.png"}, Kind::BadLayerThickness},
          Bad{{"--layers", "nan", "--export", "a.png"}, Kind::BadLayerThickness},
          Bad{{"--layers", "", "--export", "a.png"}, Kind::BadLayerThickness},
          Bad{{"--previous-gradient", "31", "--export", "a.png"}, Kind::NotInRange},
          Bad{{"--travel-times", "t.txt"}, Kind::UnknownTravelTimesType},
          Bad{{"--travel-times", ""}, Kind::UnknownTravelTimesType}, Bad{{"--layers", "2"}, Kind::OnlyWithExport},
          Bad{{"--exact-fronts", "--travel-times", "t.csv"}, Kind::OnlyWithExport},
          Bad{{"--previous-gradient", "5"}, Kind::OnlyWithExport},
          Bad{{"--exact-fronts=1", "--export", "a.png"}, Kind::UnwantedValue},
          Bad{{"--exact-fronts", "--exact-fronts", "--export", "a.png"}, Kind::GivenTwice}}) {
        const CommandLine cl = parse_command_line(b.args);
        // The first argument labels the case in failure messages.
        ASSERT_TRUE(cl.error) << b.args.front();
        EXPECT_EQ(cl.error->kind, b.kind) << b.args.front() << ": " << usage_message(cl);
        EXPECT_FALSE(usage_message(cl).empty());
    }
    // The message for a refused thickness names the value, the option, the allowed range and the
    // need for a decimal point.
    EXPECT_EQ(usage_message(parse_command_line({"--layers", "0", "--export", "a.png"})),
              "το πάχος «0» της --layers πρέπει να είναι αριθμός από 0.01 έως 50, με τελεία");
}

class OverlayExport : public CommandLineExport {};

TEST_F(OverlayExport, EachOptionPutsItsLayersInThePictureAndOnlyThen) {
    struct Case {
        std::vector<std::string> options;
        std::vector<const char*> present;
    };
    // Layers are found as the text "layer": "name" in the JSON, so the export's spacing after the
    // colon is part of what is checked.
    const std::vector<const char*> all = {"layers", "layered_rays", "exact_fronts", "previous"};
    for (const Case& c : {Case{{}, {}}, Case{{"--layers", "3"}, {"layers", "layered_rays"}},
                          Case{{"--exact-fronts"}, {"exact_fronts"}}, Case{{"--previous-gradient", "5"}, {"previous"}},
                          Case{{"--layers", "0.5", "--exact-fronts", "--previous-gradient", "0"}, all}}) {
        std::vector<std::string> args = c.options;
        // Every case adds one ray at 45 degrees and exports the same file, so only the options
        // differ between cases.
        for (const char* a : {"--angle", "45", "--export"}) args.emplace_back(a);
        args.push_back(path("p.json"));
        ASSERT_EQ(run(args), 0) << messages;
        const std::string json = read(path("p.json"));
        for (const char* layer : all) {
            const bool want = std::find(c.present.begin(), c.present.end(), std::string_view(layer)) != c.present.end();
            EXPECT_EQ(json.find(std::string("\"layer\": \"") + layer + "\"") != std::string::npos, want)
                << layer << " with " << c.options.size() << " options";
        }
        // The lesson's own layers are there in every case.
        EXPECT_NE(json.find("\"layer\": \"rays\""), std::string::npos);
    }
}

TEST_F(OverlayExport, WithLayersTheRayFactsGiveTheLayeredExits) {
    // A thick and a very thin layer are both tried, so the exits must match the trace for either
    // thickness.
    for (const char* thickness : {"4", "0.05"}) {
        ASSERT_EQ(run({"--gradient", "10", "--angle", "20", "--layers", thickness, "--export", path("p.json")}), 0)
            << messages;
        const QJsonArray rays =
            QJsonDocument::fromJson(QByteArray::fromStdString(read(path("p.json")))).object()["ray_facts"].toArray();
        ASSERT_EQ(rays.size(), 2);
        // Each ray comes up where its own trace through the layers says.
        const double ys = -50.100000746548176;
        for (int n = 0; n < 2; ++n) {
            const std::optional<double> exit = layered_exit_x(0.1f, -50, ys, n == 0 ? -30 : 20, std::stod(thickness));
            ASSERT_TRUE(exit) << n;
            // Doubles are compared exactly, so the JSON must hold the traced value without
            // rounding.
            EXPECT_EQ(rays[n].toObject()["layered_exit_x"].toDouble(), *exit) << thickness << " ray " << n;
        }
    }
    // Without layers there is no such figure.
    ASSERT_EQ(run({"--angle", "20", "--export", path("p.json")}), 0) << messages;
    // Without --layers the ray facts have no layered exit at all, not an empty one.
    EXPECT_EQ(read(path("p.json")).find("layered_exit_x"), std::string::npos);
}

TEST_F(OverlayExport, TravelTimesCsvReadsBackAsTheExactCurve) {
    ASSERT_EQ(run({"--gradient", "10", "--travel-times", path("t.csv")}), 0) << messages;
    const auto table = parse_travel_times_csv(read(path("t.csv")));
    ASSERT_TRUE(table);
    // The table has 400 points across the plot's width.
    ASSERT_EQ(table->size(), 400u);
    // What the plot shows at the usual zoom on 1344 x 1080 pixels: the
    // scale's 200 units across, widened to the plot's proportions.
    EXPECT_EQ(table->front().x, -100);
    // At 1344 x 1080 the span is 200 × 1344 / 1080 ≈ 248.89, so the last x is about 148.89.
    EXPECT_NEAR(table->back().x, -100 + 200 * 1344.0 / 1080.0, 1e-9);
    const double ys = -50.100000746548176;
    // Each time is compared exactly with first_arrival at that x, and the dereference expects an
    // arrival at every point.
    for (const TimePoint& p : *table) EXPECT_EQ(p.t, *physics::first_arrival(0.1f, -50, ys, p.x)) << p.x;

    // A square picture beside it shows the scale alone.
    ASSERT_EQ(
        run({"--gradient", "10", "--travel-times", path("s.csv"), "--export", path("s.png"), "--size", "700x700"}), 0)
        << messages;
    const auto square = parse_travel_times_csv(read(path("s.csv")));
    ASSERT_TRUE(square);
    EXPECT_EQ(square->front().x, -100);
    // At 700 x 700 the width-to-height ratio is 1, so the span stays -100 to 100.
    EXPECT_NEAR(square->back().x, 100, 1e-9);

    // With a picture at once, and as a picture of the small plot.
    ASSERT_EQ(run({"--travel-times", path("t.json"), "--angle", "45", "--export", path("p.png")}), 0) << messages;
    const std::string curve = read(path("t.json"));
    EXPECT_NE(curve.find("\"layer\": \"travel_times\""), std::string::npos);
    // The curve's JSON has the travel_times layer but no fronts layer, so it pictures the small
    // plot only.
    EXPECT_EQ(curve.find("\"layer\": \"fronts\""), std::string::npos);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path("p.png"))));

    // A table that cannot be written: status 1 and a message.
    EXPECT_EQ(run({"--travel-times", path("missing/t.csv")}), 1);
    EXPECT_NE(messages.find("diathlasi: Ο πίνακας δεν αποθηκεύτηκε"), std::string::npos) << messages;
}

}  // namespace
}  // namespace diathlasi
