/*
 * Tests the command-line parser and its helpers in-process, without starting the program.
 * parse_command_line turns a list of argument strings into a CommandLine holding the parsed values
 * and at most one error. usage_message renders that error as a single line, and most tests check
 * the error kind, the option or value it names, and that no message spans lines. The helpers are
 * also tested directly: one_line_value quoting, the number, size and extension validators, the
 * help text, and choose_language, which combines --lang with DIATHLASI_LANG. One test creates real
 * files, symbolic links and a hard link in a temporary folder to check that two outputs naming one
 * file are refused.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ui/command_line.h"

namespace diathlasi {
namespace {

using Kind = UsageError::Kind;

// Joins piece to itself times times, giving an empty string for zero or fewer. Used to build runs
// of multi-byte characters, whose byte length is twice their character count.
std::string repeated(const std::string& piece, int times) {
    std::string s;
    for (int k = 0; k < times; ++k) s += piece;
    return s;
}

// Angles are kept as the raw strings given and in their order, so "10,5" is not judged here.
// -platform and its value are accepted without setting any field.
TEST(CommandLine, ReadsEveryOption) {
    const CommandLine cl = parse_command_line(
        {"--gradient", "-10", "--zoom=100", "--angle", "-30", "--angle", "10,5", "--rezoom", "1", "--export", "fig.PNG",
         "--size", "800x600", "-platform", "offscreen"});
    EXPECT_EQ(usage_message(cl), "");
    EXPECT_EQ(cl.gradient, -10);
    EXPECT_EQ(cl.zoom, 100);
    EXPECT_EQ(cl.angles, (std::vector<std::string>{"-30", "10,5"}));
    EXPECT_EQ(cl.rezoom, 1);
    EXPECT_EQ(cl.export_file, "fig.PNG");
    EXPECT_EQ(cl.width, 800);
    EXPECT_EQ(cl.height, 600);
}

TEST(CommandLine, ValuesAfterAnEqualsSignOrAsTheNextArgument) {
    // An "=" value splits at the first "=" only, so "--export=a=b.json" names the file a=b.json.
    const CommandLine a = parse_command_line({"--gradient=-10", "--angle=-5", "--export=a=b.json", "--size=2x3"});
    const CommandLine b = parse_command_line(
        {"--gradient", "-10", "--angle", "-5", "--export", "a=b.json", "--size", "2x3"});
    for (const CommandLine* cl : {&a, &b}) {
        EXPECT_FALSE(cl->error) << usage_message(*cl);
        EXPECT_EQ(cl->gradient, -10);
        EXPECT_EQ(cl->angles, std::vector<std::string>{"-5"});
        EXPECT_EQ(cl->export_file, "a=b.json");
        EXPECT_EQ(cl->width, 2);
        EXPECT_EQ(cl->height, 3);
    }
    // A value may itself begin with dashes.
    EXPECT_EQ(parse_command_line({"--export", "--odd.png"}).export_file, "--odd.png");
}

// Qt's single-dash options that take a value, such as -platform, -style and -qwindowgeometry,
// consume their next argument. -reverse and -sync take none, and --platform is accepted too. None
// of these stop --zoom from being read.
TEST(CommandLine, QtsOwnOptionsAreLetThrough) {
    const CommandLine cl = parse_command_line({"-platform", "xcb", "-style", "Fusion", "-reverse", "--zoom", "5",
                                               "-qwindowgeometry", "100x100", "-sync", "--platform", "vnc"});
    EXPECT_FALSE(cl.error) << usage_message(cl);
    EXPECT_EQ(cl.zoom, 5);
    // A Qt option with no value left is reported like the parser's own options, as MissingValue
    // naming it.
    const CommandLine missing = parse_command_line({"-platform"});
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->kind, Kind::MissingValue);
    EXPECT_NE(usage_message(missing).find("-platform"), std::string::npos) << usage_message(missing);
}

TEST(CommandLine, DefaultsWithoutOptions) {
    const CommandLine cl = parse_command_line({});
    EXPECT_FALSE(cl.error);
    EXPECT_FALSE(cl.gradient || cl.zoom || cl.rezoom || cl.export_file || cl.help || cl.version);
    // With no --size, the picture size is 1344x1080, the same size the process test expects.
    EXPECT_EQ(cl.width, 1344);
    EXPECT_EQ(cl.height, 1080);
}

// Each case holds a single fault. names is a piece the message must contain, and unknown options
// are quoted in «». "2.5" counts as NotInRange, not as an unreadable value. --angle, --rezoom and
// --size without --export are OnlyWithExport. After "--", every argument is stray.
TEST(CommandLine, BadLinesNameTheProblem) {
    const struct {
        std::vector<std::string> args;
        Kind kind;
        const char* names;  // a piece the message must hold
    } cases[] = {
        {{"--frobnicate"}, Kind::UnknownOption, "«--frobnicate»"},
        {{"--frobnicate=3"}, Kind::UnknownOption, "«--frobnicate»"},
        {{"-q"}, Kind::UnknownOption, "«-q»"},
        {{"--gradient", "31"}, Kind::NotInRange, "31"},
        {{"--gradient", "-11"}, Kind::NotInRange, "-11"},
        {{"--gradient", "2.5"}, Kind::NotInRange, "2.5"},
        {{"--zoom", "0"}, Kind::NotInRange, "--zoom"},
        {{"--zoom", "101"}, Kind::NotInRange, "101"},
        {{"--rezoom", "", "--export", "a.png"}, Kind::NotInRange, "--rezoom"},
        {{"--zoom"}, Kind::MissingValue, "--zoom"},
        {{"--export", "a.png", "--angle"}, Kind::MissingValue, "--angle"},
        {{"--help=yes"}, Kind::UnwantedValue, "--help"},
        {{"--zoom=5", "--version=2"}, Kind::UnwantedValue, "--version"},
        {{"--angle", "abc", "--export", "a.png"}, Kind::NotAnAngle, "abc"},
        {{"--angle", "inf", "--export", "a.png"}, Kind::NotAnAngle, "inf"},
        {{"--export", "fig.gif"}, Kind::UnknownExportType, "fig.gif"},
        {{"--export", "fig"}, Kind::UnknownExportType, "fig"},
        {{"--export", "dir.png/fig"}, Kind::UnknownExportType, "dir.png/fig"},
        {{"--export", ""}, Kind::NoExportFile, "--export"},
        {{"--export", "a.png", "--size", "0x10"}, Kind::BadSize, "0x10"},
        {{"--export", "a.png", "--size", "100"}, Kind::BadSize, "100"},
        {{"--export", "a.png", "--size", "100x-5"}, Kind::BadSize, "100x-5"},
        {{"--export", "a.png", "--size", "16385x1"}, Kind::BadSize, "16385x1"},
        {{"--lang", "fr"}, Kind::UnknownLanguage, "fr"},
        {{"--angle", "45"}, Kind::OnlyWithExport, "--export"},
        {{"--rezoom", "45"}, Kind::OnlyWithExport, "--rezoom"},
        {{"--size", "10x10"}, Kind::OnlyWithExport, "--size"},
        {{"stray"}, Kind::StrayArgument, "stray"},
        {{"--zoom", "5", "--", "--gradient"}, Kind::StrayArgument, "--gradient"},
    };
    for (const auto& c : cases) {
        const CommandLine cl = parse_command_line(c.args);
        SCOPED_TRACE(c.args.front());
        ASSERT_TRUE(cl.error);
        EXPECT_EQ(cl.error->kind, c.kind);
        const std::string message = usage_message(cl);
        EXPECT_NE(message.find(c.names), std::string::npos) << message;
        // No message may contain a newline, whatever the argument held.
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

// Only the first fault in argument order is kept. --gradient 31 is reported rather than --zoom 0,
// and among the angles "x" is reported rather than "y".
TEST(CommandLine, FaultsAreToldInTheOrderGiven) {
    const CommandLine cl = parse_command_line({"--gradient", "31", "--zoom", "0"});
    ASSERT_TRUE(cl.error);
    EXPECT_EQ(cl.error->option, "--gradient");
    const CommandLine angles = parse_command_line(
        {"--angle", "1", "--angle", "x", "--angle", "y", "--export", "a.png"});
    ASSERT_TRUE(angles.error);
    EXPECT_EQ(angles.error->value, "x");
}

TEST(CommandLine, OptionsThatCountOnceMayNotBeRepeated) {
    // Each value is valid on its own, so repetition is the only fault. The option is given once as
    // two arguments and once with "="; for --export that makes three exports in all.
    for (const char* option : {"--export", "--size", "--gradient", "--zoom", "--rezoom", "--lang"}) {
        // Even the same value twice: the second one would be a silent choice.
        const std::string value = option == std::string("--export") ? "a.png"
                                  : option == std::string("--size") ? "10x10"
                                  : option == std::string("--lang") ? "en"
                                                                    : "5";
        const CommandLine cl = parse_command_line({option, value, "--export=b.png", std::string(option) + "=" + value});
        SCOPED_TRACE(option);
        ASSERT_TRUE(cl.error);
        EXPECT_EQ(cl.error->kind, Kind::GivenTwice);
        EXPECT_EQ(cl.error->option, option);
        const std::string message = usage_message(cl);
        EXPECT_NE(message.find(option), std::string::npos) << message;
    }
    // --angle repeats, --help and --version do no harm twice.
    const CommandLine fine = parse_command_line({"--angle", "1", "--angle", "2", "--export", "a.png", "-h", "--help"});
    EXPECT_FALSE(fine.error) << usage_message(fine);
    EXPECT_TRUE(fine.help);
}

// "\xff.png" and the U+FFFD of "\xef\xbf\xbd.png" read the same as text;
// each option keeps the bytes of its own argument, whichever comes first and
// whatever other option holds the look-alike.
TEST(CommandLine, FileNamesKeepTheBytesOfTheirOwnArgument) {
    const std::string latin1 = "\xff.png", replacement = "\xef\xbf\xbd.png";
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> exported, travel_times;
    };
    // Each case expects export_file and travel_times_file to hold exactly the bytes of their own
    // argument. -qwindowtitle and -title= take a value and set neither file, and the single-dash
    // -export case is expected to set export_file.
    const std::vector<Case> cases = {
        {{"--travel-times", replacement, "--export", latin1}, latin1, replacement},
        {{"--travel-times", latin1, "--export", replacement}, replacement, latin1},
        {{"--travel-times=" + replacement, "--export=" + latin1}, latin1, replacement},
        {{"-qwindowtitle", replacement, "--export", latin1}, latin1, std::nullopt},
        {{"-qwindowtitle", latin1, "--export", replacement}, replacement, std::nullopt},
        {{"-title=" + latin1, "-export", replacement}, replacement, std::nullopt},
        // A value that looks like an option is still the value.
        {{"-qwindowtitle", "--export=" + replacement, "--export", latin1}, latin1, std::nullopt},
    };
    for (const Case& c : cases) {
        const CommandLine cl = parse_command_line(c.args);
        // The trace passes through one_line_value, so raw invalid bytes do not reach the test
        // output unescaped.
        SCOPED_TRACE(one_line_value(c.args.front() + " " + c.args[1]));
        EXPECT_FALSE(cl.error) << usage_message(cl);
        EXPECT_EQ(cl.export_file, c.exported);
        EXPECT_EQ(cl.travel_times_file, c.travel_times);
    }
}

// The travel-time curve would replace the picture without a word.
TEST(CommandLine, TwoOutputsToOneFileAreAFault) {
    // The folder name includes the process id, and any leftover from an earlier run is removed
    // first. link.png points at a.png, which never exists, so the comparison must follow a link to
    // a missing file. hard.png shares old.png's data under another name.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("diathlasi-same-file-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "sub");
    const std::string d = dir.string();
    std::ofstream(d + "/old.png") << "old";
    std::filesystem::create_symlink("a.png", dir / "link.png");
    std::filesystem::create_symlink("sub", dir / "folder-link");
    std::filesystem::create_hard_link(dir / "old.png", dir / "hard.png");
    // The pairs cover the same name, ".", "..", a doubled slash, a file link, a folder link and a
    // hard link. Each must be caught as SameOutputFile.
    const std::vector<std::pair<std::string, std::string>> same = {
        {"a.png", "a.png"},
        {d + "/a.png", d + "/./a.png"},
        {d + "/a.png", d + "/sub/../a.png"},
        {d + "/a.png", d + "//a.png"},
        {d + "/link.png", d + "/a.png"},  // a link is followed to the file it names
        {d + "/sub/x.png", d + "/folder-link/x.png"},
        {d + "/old.png", d + "/hard.png"},
    };
    for (const auto& [picture, curve] : same) {
        const CommandLine cl = parse_command_line({"--export", picture, "--travel-times", curve});
        SCOPED_TRACE(picture + " " + curve);
        ASSERT_TRUE(cl.error);
        EXPECT_EQ(cl.error->kind, Kind::SameOutputFile);
        const std::string message = usage_message(cl);
        EXPECT_NE(message.find("--travel-times"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
    // These pairs name different files: another name, another extension, another folder, and two
    // byte-different names that look alike as text. So the comparison works on the bytes of the
    // names, not on how they read.
    for (const auto& [picture, curve] :
         std::vector<std::pair<std::string, std::string>>{{"a.png", "b.png"},
                                                          {"a.png", "a.svg"},
                                                          {d + "/a.png", d + "/sub/a.png"},
                                                          {"\xff.png", "\xef\xbf\xbd.png"}}) {
        const CommandLine cl = parse_command_line({"--export", picture, "--travel-times", curve});
        EXPECT_FALSE(cl.error) << usage_message(cl);
    }
    std::filesystem::remove_all(dir);
}

// kMaxAngles angles are accepted even though k % 90 repeats values. One more gives TooManyAngles,
// and the message in the default language names the limit 1000.
TEST(CommandLine, AtMostAThousandAngles) {
    std::vector<std::string> args{"--export", "a.png"};
    for (std::size_t k = 0; k < kMaxAngles; ++k) args.push_back("--angle=" + std::to_string(k % 90));
    const CommandLine most = parse_command_line(args);
    EXPECT_FALSE(most.error) << usage_message(most);
    EXPECT_EQ(most.angles.size(), kMaxAngles);

    args.push_back("--angle=1");
    const CommandLine too_many = parse_command_line(args);
    ASSERT_TRUE(too_many.error);
    EXPECT_EQ(too_many.error->kind, Kind::TooManyAngles);
    EXPECT_EQ(usage_message(too_many), "δίνονται το πολύ 1000 επιλογές --angle");
}

TEST(CommandLine, UnderflowingAnglesAreZeroNotFaults) {
    // Values at the very low end of, or below, the double range are accepted and kept as two
    // angles rather than refused.
    const CommandLine cl = parse_command_line({"--angle", "1e-400", "--angle=-5e-324", "--export", "a.png"});
    EXPECT_FALSE(cl.error) << usage_message(cl);
    EXPECT_EQ(cl.angles.size(), 2u);
}

TEST(CommandLine, MessagesQuoteValuesOnOneShortLine) {
    const struct {
        std::string value;
        std::string shown;
    } cases[] = {
        {"plain", "plain"},
        {"a\nb", "a\\nb"},
        {"a\r\nb\tc", "a\\r\\nb\\tc"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {std::string("nul\0here", 8), "nul\\x00here"},
        {"del\x7f", "del\\x7f"},
        {"next\xC2\x85line", "next\\u0085line"},        // U+0085, a line break to some terminals
        {"para\xE2\x80\xA9graph", "para\\u2029graph"},  // U+2029
        {"ab\xE2\x80\xAE"
         "cd",
         "ab\\u202ecd"},  // right-to-left override
        {"bad\xFFutf", "bad\\xffutf"},
        {"cut\xE2\x80", "cut\\xe2\\x80"},
        {"γωνία", "γωνία"},
        {std::string(60, 'x'), std::string(60, 'x')},
        {std::string(61, 'x'), std::string(60, 'x') + "…"},
        {std::string(100000, 'y'), std::string(60, 'y') + "…"},
        {repeated("ά", 70), repeated("ά", 60) + "…"},
        // An escape is never cut in two: 59 characters and "\n" do not fit in 60.
        {std::string(58, 'z') + "\n", std::string(58, 'z') + "\\n"},
        {std::string(59, 'z') + "\n", std::string(59, 'z') + "…"},
    };
    for (const auto& c : cases) EXPECT_EQ(one_line_value(c.value), c.shown) << c.shown;

    // The full messages, with values already escaped. The 200-character .gif name is cut to 60 f,
    // which hides its extension, but the message still lists the allowed types.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } lines[] = {
        {{"--zoom", "1\n2"}, "η τιμή «1\\n2» της --zoom πρέπει να είναι ακέραιος από 1 έως 100"},
        {{"--fr\tob"}, "άγνωστη επιλογή «--fr\\tob» (δείτε --help)"},
        {{"--export", std::string(200, 'f') + ".gif"},
         "άγνωστος τύπος αρχείου «" + std::string(60, 'f') + "…»: επιτρέπονται .png, .svg, .pdf και .json"},
        {{"line\x1b[2Jone"}, "περιττό όρισμα «line\\x1b[2Jone» (δείτε --help)"},
    };
    for (const auto& c : lines) EXPECT_EQ(usage_message(parse_command_line(c.args)), c.message);
    // A bad environment value is quoted and escaped the same way as a bad argument.
    const LanguageChoice bad = choose_language(std::nullopt, "en\nrm -rf");
    EXPECT_NE(bad.error.find("«en\\nrm -rf»"), std::string::npos) << bad.error;
}

// command_line_options gives every option in a fixed order. The help text must list each one at
// the start of a line, indented by two spaces.
TEST(CommandLine, HelpNamesEveryOption) {
    EXPECT_TRUE(parse_command_line({"--help"}).help);
    EXPECT_TRUE(parse_command_line({"-h"}).help);
    EXPECT_TRUE(parse_command_line({"--version"}).version);
    const std::vector<std::string> options = command_line_options();
    EXPECT_EQ(options, (std::vector<std::string>{
                           "--gradient",     "--zoom",      "--angle",   "--rezoom",       "--export",
                           "--size",         "--bare",      "--layers",  "--exact-fronts", "--previous-gradient",
                           "--travel-times", "--geophones", "--noise",   "--seed",         "--seismograms",
                           "--survey",       "--mystery",   "--palette", "--paper",        "--lang",
                           "--help",         "--version"}));
    const std::string help = command_line_help();
    for (const std::string& option : options) {
        // Listed on a line of its own, with a description beside it.
        const auto at = help.find("\n  " + option);
        ASSERT_NE(at, std::string::npos) << option;
        // The row runs from just after the newline to the next newline. It must be more than 10
        // characters longer than the indent and option together, so there is a description beside
        // it.
        const std::string row = help.substr(at + 1, help.find('\n', at + 1) - at - 1);
        EXPECT_GT(row.size(), 2 + option.size() + 10) << row;
    }
    EXPECT_NE(help.find("1000"), std::string::npos);  // how many --angle
    EXPECT_NE(help.find(".png, .svg, .pdf και .json"), std::string::npos);
    EXPECT_NE(help.find("--zoom=20"), std::string::npos);
}

TEST(CommandLine, Validators) {
    // whole_number_in accepts a leading "+" and bounds that include negatives. It refuses empty
    // text, a lone sign, spaces, trailing characters, hex, values out of range, and a number too
    // large for any integer.
    EXPECT_EQ(whole_number_in("+7", 1, 10), 7);
    EXPECT_EQ(whole_number_in("-10", -10, 30), -10);
    for (const char* bad : {"", "+", "11", "0", "7 ", " 7", "7x", "0x7", "99999999999999999999"})
        EXPECT_EQ(whole_number_in(bad, 1, 10), std::nullopt) << bad;

    // picture_size_named accepts an upper-case X and "+" signs, allows at most 16384 per side, and
    // refuses a zero side, a missing side, a third part and spaces.
    ASSERT_TRUE(picture_size_named("16384X1"));
    EXPECT_EQ(picture_size_named("16384X1")->width, 16384);
    EXPECT_EQ(picture_size_named("+3x+4")->height, 4);
    for (const char* bad : {"x", "3x", "x4", "3x4x5", "0x4", "3*4", "16385x1", "3 x 4"})
        EXPECT_FALSE(picture_size_named(bad)) << bad;

    // The extension check ignores case and looks at the last path component only, so ".png" alone
    // passes while "a.png/" and "dir.png/x" do not.
    for (const char* good : {"a.png", "A.PNG", "b.Svg", "dir.d/c.pdf", "d.json", ".png"})
        EXPECT_TRUE(known_export_extension(good)) << good;
    for (const char* bad : {"a.gif", "png", "a.png/", "dir.png/x", "a.png.txt", "a.", ""})
        EXPECT_FALSE(known_export_extension(bad)) << bad;
    EXPECT_EQ(allowed_export_extensions(), ".png, .svg, .pdf και .json");
}

TEST(CommandLine, LangChoosesGreekOrEnglish) {
    // language stays empty when --lang is not given, leaving the choice to choose_language.
    EXPECT_EQ(parse_command_line({}).language, std::nullopt);
    EXPECT_EQ(parse_command_line({"--lang", "en"}).language, Language::English);
    EXPECT_EQ(parse_command_line({"--lang=en"}).language, Language::English);
    EXPECT_EQ(parse_command_line({"--lang", "el"}).language, Language::Greek);
    const CommandLine cl = parse_command_line({"--lang", "en", "--gradient", "10", "--export", "a.json"});
    EXPECT_FALSE(cl.error);
    EXPECT_EQ(cl.gradient, 10);
    EXPECT_EQ(cl.export_file, "a.json");
    EXPECT_NE(command_line_help().find("--lang el|en"), std::string::npos);
    EXPECT_NE(command_line_help().find("DIATHLASI_LANG"), std::string::npos);
}

TEST(CommandLine, UnknownLanguagesAreRefused) {
    // Only the exact lower-case codes are accepted. The message quotes the name even when it is
    // empty, as «».
    for (const char* name : {"fr", "EN", "english", "en_US", "gr", ""}) {
        const CommandLine cl = parse_command_line({"--lang", name});
        EXPECT_EQ(cl.language, std::nullopt) << name;
        const std::string message = usage_message(cl);
        EXPECT_NE(message.find(std::string("«") + name + "»"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
    EXPECT_NE(usage_message(parse_command_line({"--lang"})).find("--lang"), std::string::npos);
}

// The parser keeps reading --lang after the first fault, so the fault can be reported in English,
// yet the reported fault is still --frobnicate.
TEST(CommandLine, LangIsReadEvenAfterAFault) {
    // So that the fault is told in the language asked for.
    const CommandLine cl = parse_command_line({"--frobnicate", "--zoom", "0", "--lang", "en"});
    EXPECT_EQ(cl.language, Language::English);
    EXPECT_NE(usage_message(cl).find("--frobnicate"), std::string::npos)
        << usage_message(cl);  // the first fault is told
    // Given twice, the first language named is the one the fault is told in.
    EXPECT_EQ(parse_command_line({"--lang", "xx", "--lang", "en", "--lang", "el"}).language, Language::English);
}

// An option always wins. Without one, "en" or "el" in the variable decides, and an unset or empty
// variable gives Greek.
TEST(CommandLine, OptionWinsOverTheEnvironmentAndGreekIsTheDefault) {
    const struct {
        std::optional<Language> option;
        const char* environment;
        Language chosen;
    } cases[] = {
        {std::nullopt, nullptr, Language::Greek},
        {std::nullopt, "", Language::Greek},
        {std::nullopt, "en", Language::English},
        {std::nullopt, "el", Language::Greek},
        {Language::Greek, "en", Language::Greek},
        {Language::English, "el", Language::English},
        {Language::English, nullptr, Language::English},
        {Language::Greek, "xx", Language::Greek},  // an option makes the variable irrelevant
    };
    for (const auto& c : cases) {
        const LanguageChoice choice = choose_language(c.option, c.environment);
        EXPECT_EQ(choice.language, c.chosen) << (c.environment ? c.environment : "(unset)");
        EXPECT_EQ(choice.error, "");
    }
    // An unknown variable value falls back to Greek and also returns an error naming both the
    // variable and its value.
    const LanguageChoice bad = choose_language(std::nullopt, "de_DE.UTF-8");
    EXPECT_EQ(bad.language, Language::Greek);
    EXPECT_NE(bad.error.find("DIATHLASI_LANG"), std::string::npos) << bad.error;
    EXPECT_NE(bad.error.find("de_DE.UTF-8"), std::string::npos) << bad.error;
}

}  // namespace
}  // namespace diathlasi
