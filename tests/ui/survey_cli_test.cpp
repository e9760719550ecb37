// The refraction survey on the command line: its options, the table of
// arrivals and picks, the record section as a picture and the "survey"
// member of a JSON export.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <sstream>

#include "command_line_export_fixture.h"
#include "model/physics.h"
#include "model/survey.h"
#include "ui/command_line.h"
#include "ui/headless.h"

namespace diathlasi {
namespace {

using Kind = UsageError::Kind;

// Checks how parse_command_line reads the survey's options. The --geophones value is read two
// ways: as a comma-separated list of positions, or, when it is one whole number, as a count that
// leaves positions unset.
TEST(SurveyOptions, AreReadWithTheirValues) {
    const CommandLine cl = parse_command_line(
        {"--geophones", "-40,0,25.5", "--noise", "0.1", "--seed=7", "--survey", "s.csv", "--seismograms", "r.svg"});
    // Streaming usage_message into the assertion shows why a parse was rejected if this case ever
    // fails.
    ASSERT_FALSE(cl.error) << usage_message(cl);
    ASSERT_TRUE(cl.survey);
    EXPECT_EQ(cl.survey->positions, (std::vector<double>{-40, 0, 25.5}));
    EXPECT_EQ(cl.survey->noise, 0.1);
    EXPECT_EQ(cl.survey->seed, 7u);
    EXPECT_EQ(cl.survey_file, "s.csv");
    EXPECT_EQ(cl.seismograms_file, "r.svg");
    // A bare integer with --export fills count and leaves positions empty. An export on its own is
    // enough output for the survey options to be accepted.
    const CommandLine count = parse_command_line({"--geophones", "24", "--export", "a.json"});
    ASSERT_TRUE(count.survey);
    EXPECT_EQ(count.survey->count, 24);
    EXPECT_FALSE(count.survey->positions);
    // A table alone turns the survey on with its defaults; no survey without its options.
    const CommandLine table = parse_command_line({"--survey", "s.csv", "--angle", "45"});
    ASSERT_TRUE(table.survey);
    // SurveySettings is compared whole against a default-constructed value, so --angle must leave
    // every survey field untouched.
    EXPECT_EQ(*table.survey, SurveySettings{});
    // With neither a survey option nor a survey output, survey stays empty, not default-filled.
    EXPECT_FALSE(parse_command_line({"--export", "a.png"}).survey);
    // One geophone at a place is written with a decimal point; a whole number alone is a count.
    const CommandLine one = parse_command_line({"--geophones", "25.0", "--survey", "s.csv"});
    ASSERT_TRUE(one.survey);
    EXPECT_EQ(one.survey->positions, (std::vector<double>{25}));

    // Each case pairs an argument list with the UsageError kind it must raise.
    struct Bad {
        std::vector<std::string> args;
        Kind kind;
    };
    // The cases cover out-of-range counts ("0", "201"), malformed lists (an empty field, a
    // semicolon, "nan", an empty string) and noise out of range or written with a decimal comma.
    // They also cover a negative seed, wrong output extensions, options given without an output,
    // one path used for two outputs, and --mystery given twice.
    for (const Bad& b : {
             Bad{{"--geophones", "0", "--survey", "s.csv"}, Kind::BadGeophones},
             Bad{{"--geophones", "201", "--survey", "s.csv"}, Kind::BadGeophones},
             Bad{{"--geophones", "1,,2", "--survey", "s.csv"}, Kind::BadGeophones},
             Bad{{"--geophones", "1;2", "--survey", "s.csv"}, Kind::BadGeophones},
             Bad{{"--geophones", "nan", "--survey", "s.csv"}, Kind::BadGeophones},
             Bad{{"--geophones", "", "--survey", "s.csv"}, Kind::BadGeophones},
             Bad{{"--noise", "-1", "--survey", "s.csv"}, Kind::BadNoise},
             Bad{{"--noise", "11", "--survey", "s.csv"}, Kind::BadNoise},
             Bad{{"--noise", "0,1", "--survey", "s.csv"}, Kind::BadNoise},
             Bad{{"--seed", "-3", "--survey", "s.csv"}, Kind::NotInRange},
             Bad{{"--seismograms", "r.txt"}, Kind::UnknownSeismogramsType},
             Bad{{"--survey", "s.png"}, Kind::UnknownSurveyType},
             Bad{{"--geophones", "12"}, Kind::OnlyWithExport},
             Bad{{"--noise", "0.1"}, Kind::OnlyWithExport},
             Bad{{"--survey", "x.csv", "--travel-times", "x.csv"}, Kind::SameOutputs},
             Bad{{"--seismograms", "x.png", "--export", "x.png"}, Kind::SameOutputs},
             Bad{{"--mystery", "m.txt"}, Kind::UnknownMysteryType},
             Bad{{"--mystery", ""}, Kind::UnknownMysteryType},
             Bad{{"--mystery", "a.mystery", "--mystery", "b.mystery"}, Kind::GivenTwice},
             // A mystery shows no rays.
             Bad{{"--mystery", "m.mystery", "--angle", "45"}, Kind::OnlyWithExport},
         }) {
        const CommandLine bad = parse_command_line(b.args);
        // Every case has at least two arguments, so printing the first two is safe and tells a
        // failing case apart.
        ASSERT_TRUE(bad.error) << b.args.front() << " " << b.args[1];
        EXPECT_EQ(bad.error->kind, b.kind) << b.args.front() << ": " << usage_message(bad);
        // Each error kind must come with a non-empty message.
        EXPECT_FALSE(usage_message(bad).empty());
    }
    // More than the most geophones, as a list.
    std::string many = "0";
    // Builds "0,1,…,kMaxGeophones", which holds one position more than the limit. With a limit of
    // 3 the list would be "0,1,2,3", four geophones, and it must be rejected.
    for (int i = 1; i <= kMaxGeophones; ++i) many += "," + std::to_string(i);
    EXPECT_EQ(parse_command_line({"--geophones", many, "--survey", "s.csv"}).error->kind, Kind::BadGeophones);
    // The message quotes the file name and names both the option and the extension it needs.
    EXPECT_EQ(usage_message(parse_command_line({"--survey", "s.png"})),
              "το αρχείο «s.png» της --survey πρέπει να τελειώνει σε .csv");
    EXPECT_EQ(usage_message(parse_command_line({"--mystery", "m.txt"})),
              "το αρχείο «m.txt» της --mystery πρέπει να τελειώνει σε .mystery");
    // A mystery takes the survey's settings and the gradient; any case of its extension.
    const CommandLine mystery = parse_command_line(
        {"--gradient", "7", "--geophones", "16", "--mystery", "Τάξη.MYSTERY"});
    ASSERT_FALSE(mystery.error) << usage_message(mystery);
    EXPECT_EQ(mystery.mystery_file, "Τάξη.MYSTERY");
    // Unlike --angle, --gradient and --geophones are accepted with --mystery alone, and
    // --geophones still builds the survey settings.
    EXPECT_EQ(mystery.survey->count, 16);
    // Every option is in the help.
    const std::string help = command_line_help();
    for (const char* option : {"--geophones", "--noise", "--seed", "--seismograms", "--survey", "--mystery"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

// run, path, read and messages come from CommandLineExport. run returns the status these tests
// compare with 0 or 1.
class SurveyExport : public CommandLineExport {};

// Writes a table for four chosen positions and checks each row against physics::first_arrival,
// called here with fixed arguments.
TEST_F(SurveyExport, TheTableHasALineForEachGeophoneWithTheExactTimeAndThePick) {
    // At a falling speed the geophone far away lies in the shadow.
    ASSERT_EQ(run({"--gradient", "-10", "--geophones", "-50,0,30,400", "--survey", path("s.csv")}), 0) << messages;
    const std::string csv = read(path("s.csv"));
    // The first line is the header, with three columns: position, exact time, pick.
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "x,T_exact,T_pick");
    std::istringstream lines(csv);
    std::string line;
    // Skips the header so the loop reads one row per geophone, in the order given.
    std::getline(lines, line);
    const double xs[] = {-50, 0, 30, 400};
    for (const double x : xs) {
        ASSERT_TRUE(std::getline(lines, line));
        const auto comma = line.find(',');
        // The first field parses back to the given position, so rows keep the command line's
        // order.
        EXPECT_EQ(std::stod(line.substr(0, comma)), x);
        const std::string rest = line.substr(comma + 1);
        const auto exact = physics::first_arrival(-0.1f, -50, 0.2f * -250.5, x);
        if (!exact) {
            // Where nothing arrives, both time fields are empty, leaving only "," after the
            // position's comma.
            EXPECT_EQ(rest, ",") << "nothing arrives, nothing is picked";
            continue;
        }
        const auto second = rest.find(',');
        // An exact comparison: the time must be written with enough digits to parse back to the
        // same value.
        EXPECT_EQ(std::stod(rest.substr(0, second)), *exact);
        // The automatic pick, within a sample of a noiseless arrival.
        EXPECT_NEAR(std::stod(rest.substr(second + 1)), *exact, 0.02);
    }
    // Exactly four data rows, with nothing after them.
    EXPECT_FALSE(std::getline(lines, line));
}

TEST_F(SurveyExport, TheJsonCarriesTheSurveyAndTheGeophonesLayer) {
    // Exports JSON with noise and a fixed seed and no --geophones, so the survey uses its default
    // count.
    ASSERT_EQ(run({"--gradient", "20", "--noise", "0.05", "--seed", "3", "--export", path("a.json"), "--bare"}), 0)
        << messages;
    const QJsonObject doc = QJsonDocument::fromJson(QByteArray::fromStdString(read(path("a.json")))).object();
    ASSERT_TRUE(doc.contains("survey"));
    const QJsonObject survey = doc["survey"].toObject();
    // The geophones, arrivals and picks arrays all have one entry per geophone.
    EXPECT_EQ(survey["geophones"].toArray().size(), kDefaultGeophones);
    EXPECT_EQ(survey["arrivals"].toArray().size(), kDefaultGeophones);
    EXPECT_EQ(survey["picks"].toArray().size(), kDefaultGeophones);
    const QJsonObject fit = survey["fit"].toObject();
    for (const char* key : {"k", "v0", "sd_k", "rms", "picks_used"}) EXPECT_TRUE(fit.contains(key)) << key;
    // The fitted k must lie within three of its own standard deviations of 0.2, the value expected
    // for gradient 20.
    EXPECT_NEAR(fit["k"].toDouble(), 0.2, 3 * fit["sd_k"].toDouble());
    EXPECT_EQ(fit["v0"].toDouble(), 14.5);
    bool geophones = false;
    // Any operation on the "geophones" layer is enough to pass.
    for (const auto& op : doc["operations"].toArray())
        geophones = geophones || op.toObject()["layer"].toString() == QLatin1String("geophones");
    EXPECT_TRUE(geophones);
    // Without the survey's options, none of it.
    ASSERT_EQ(run({"--export", path("b.json"), "--bare"}), 0);
    // A plain substring search: the word must appear nowhere in the file.
    EXPECT_EQ(read(path("b.json")).find("geophones"), std::string::npos);
    // Too few geophones: a word instead of a number.
    ASSERT_EQ(run({"--geophones", "2", "--export", path("c.json"), "--bare"}), 0);
    const QJsonObject few = QJsonDocument::fromJson(QByteArray::fromStdString(read(path("c.json")))).object();
    EXPECT_EQ(few["survey"].toObject()["fit"].toObject()["error"].toString().toStdString(),
              SurveyTexts{}.too_few_picks);
}

// Draws the record section for twelve geophones, first to a PNG and then to JSON.
TEST_F(SurveyExport, TheRecordSectionIsWrittenAsAPicture) {
    ASSERT_EQ(run({"--geophones", "12", "--seismograms", path("r.png")}), 0) << messages;
    const QImage image(QString::fromStdString(path("r.png")));
    ASSERT_FALSE(image.isNull());
    // Ink on the white page: the traces.
    int dark = 0;
    // Samples every second pixel in each direction, a quarter of the image. Gray below 100 counts
    // as ink.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) dark += qGray(image.pixel(x, y)) < 100;
    EXPECT_GT(dark, 500);
    // A .json extension writes the same section as drawing data containing "seismograms" and
    // "picks" keys.
    ASSERT_EQ(run({"--geophones", "12", "--seismograms", path("r.json")}), 0);
    const std::string json = read(path("r.json"));
    EXPECT_NE(json.find("\"seismograms\""), std::string::npos);
    EXPECT_NE(json.find("\"picks\""), std::string::npos);
}

// Puts noisy automatic picks on the travel-time drawing and checks they fit under its time axis.
TEST_F(SurveyExport, TheTravelTimePictureCarriesThePicksWithinItsTimeAxis) {
    // The automatic picks of noisy traces, and the fit, over the curve.
    ASSERT_EQ(run({"--geophones", "24", "--noise", "0.05", "--seed", "5", "--travel-times", path("t.json"), "--survey",
                   path("t.csv")}),
              0)
        << messages;
    // As many as the table has.
    std::size_t picked = 0;
    std::istringstream table(read(path("t.csv")));
    // Counts table rows that do not end in ',' (rows with a pick), skipping the header. Each bool
    // adds 0 or 1.
    for (std::string line; std::getline(table, line);) picked += line.back() != ',' && line != "x,T_exact,T_pick";
    const QJsonObject doc = QJsonDocument::fromJson(QByteArray::fromStdString(read(path("t.json")))).object();
    double top = 0;
    std::vector<double> picks;
    for (const auto& value : doc["operations"].toArray()) {
        const QJsonObject op = value.toObject();
        if (op["layer"] == QLatin1String("picks")) picks.push_back(op["y"].toDouble());
        // The time axis is the vertical travel_times line starting at y = 0. Its y2 is the top of
        // the axis, and the last such line found wins.
        if (op["layer"] == QLatin1String("travel_times") && op["op"] == QLatin1String("line") && op["x1"] == op["x2"] &&
            op["y1"].toDouble() == 0 && op["y2"].toDouble() > 0)
            top = op["y2"].toDouble();
    }
    // With noise 0.05 and seed 5, more than 12 of the 24 geophones must get a pick. The drawing
    // must show exactly as many picks as the table.
    EXPECT_GT(picked, 12u);
    EXPECT_EQ(picks.size(), picked);
    for (const double t : picks) EXPECT_LE(t, top);
    // The search matches the writer's layout, with a space after the colon.
    EXPECT_NE(read(path("t.json")).find("\"layer\": \"survey_fit\""), std::string::npos);
    // Without the survey, the curve alone.
    ASSERT_EQ(run({"--travel-times", path("u.json")}), 0) << messages;
    EXPECT_EQ(read(path("u.json")).find("\"layer\": \"picks\""), std::string::npos);
}

// Writes a mystery file from the command line and reads it back with read_mystery_file.
TEST_F(SurveyExport, AMysteryIsWrittenAsTheWindowSavesIt) {
    ASSERT_EQ(run({"--gradient", "7", "--geophones", "-40,0,25.5", "--noise", "0.05", "--seed", "9", "--mystery",
                   path("m.mystery")}),
              0)
        << messages;
    const std::string text = read(path("m.mystery"));
    // read_mystery_file gives an empty result when the text cannot be read. The text is printed if
    // that happens.
    const auto back = read_mystery_file(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(back->gradient_setting, 7);
    EXPECT_EQ(back->survey.positions, (std::vector<double>{-40, 0, 25.5}));
    EXPECT_EQ(back->survey.noise, 0.05);
    EXPECT_EQ(back->survey.seed, 9u);
    // Without any option that sets it, fit_v0 stays false.
    EXPECT_FALSE(back->survey.fit_v0);
    // The gradient not written plainly.
    EXPECT_EQ(text.find("gradient"), std::string::npos) << text;
    EXPECT_EQ(text.find("=7\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("0.07"), std::string::npos) << text;
    // Without the survey's options, its defaults and the bar's usual gradient.
    ASSERT_EQ(run({"--mystery", path("d.mystery")}), 0) << messages;
    const auto plain = read_mystery_file(read(path("d.mystery")));
    ASSERT_TRUE(plain);
    // With no options, the read-back lesson equals a default MysteryLesson.
    EXPECT_EQ(*plain, MysteryLesson{});
    // A folder that is not there: the message, status 1, and no file.
    EXPECT_EQ(run({"--mystery", path("nowhere/m.mystery")}), 1);
    EXPECT_NE(messages.find("Το μυστήριο δεν αποθηκεύτηκε"), std::string::npos) << messages;
}

}  // namespace
}  // namespace diathlasi
