#include <gtest/gtest.h>

#include "ui/command_line.h"

namespace diathlasi {
namespace {

TEST(CommandLine, ReadsEveryOption) {
    const CommandLine cl = parse_command_line({"--gradient", "-10", "--zoom=100", "--angle", "-30", "--angle",
                                               "10,5", "--rezoom", "1", "--export", "fig.PNG", "--size",
                                               "800x600", "-platform", "offscreen"});
    EXPECT_EQ(cl.error, "");
    EXPECT_EQ(cl.gradient, -10);
    EXPECT_EQ(cl.zoom, 100);
    EXPECT_EQ(cl.angles, (std::vector<std::string>{"-30", "10,5"}));
    EXPECT_EQ(cl.rezoom, 1);
    EXPECT_EQ(cl.export_file, "fig.PNG");
    EXPECT_EQ(cl.width, 800);
    EXPECT_EQ(cl.height, 600);
}

TEST(CommandLine, DefaultsWithoutOptions) {
    const CommandLine cl = parse_command_line({});
    EXPECT_EQ(cl.error, "");
    EXPECT_FALSE(cl.gradient || cl.zoom || cl.rezoom || cl.export_file);
    EXPECT_EQ(cl.width, 1344);
    EXPECT_EQ(cl.height, 1080);
}

TEST(CommandLine, BadLinesNameTheProblem) {
    const struct {
        std::vector<std::string> args;
        const char* names;  // a piece the message must hold
    } cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"--gradient", "31"}, "31"},
        {{"--gradient", "-11"}, "-11"},
        {{"--gradient", "2.5"}, "2.5"},
        {{"--zoom", "0"}, "--zoom"},
        {{"--zoom", "101"}, "101"},
        {{"--zoom"}, "--zoom"},
        {{"--angle", "abc", "--export", "a.png"}, "abc"},
        {{"--angle", "inf", "--export", "a.png"}, "inf"},
        {{"--export", "fig.gif"}, "fig.gif"},
        {{"--export", "fig"}, "fig"},
        {{"--export", "a.png", "--size", "0x10"}, "0x10"},
        {{"--export", "a.png", "--size", "100"}, "100"},
        {{"--export", "a.png", "--size", "100x-5"}, "100x-5"},
        {{"--angle", "45"}, "--export"},
        {{"--size", "10x10"}, "--export"},
        {{"stray"}, "stray"},
    };
    for (const auto& c : cases) {
        const CommandLine cl = parse_command_line(c.args);
        EXPECT_NE(cl.error, "") << c.args.front();
        EXPECT_NE(cl.error.find(c.names), std::string::npos) << cl.error;
        EXPECT_EQ(cl.error.find('\n'), std::string::npos) << cl.error;
    }
}

TEST(CommandLine, HelpNamesEveryOption) {
    EXPECT_TRUE(parse_command_line({"--help"}).help);
    EXPECT_TRUE(parse_command_line({"--version"}).version);
    const std::string help = command_line_help();
    for (const char* option : {"--gradient", "--zoom", "--angle", "--rezoom", "--export", "--size", "--help",
                               "--version"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

TEST(CommandLine, LangChoosesGreekOrEnglish) {
    EXPECT_EQ(parse_command_line({}).language, std::nullopt);
    EXPECT_EQ(parse_command_line({"--lang", "en"}).language, Language::English);
    EXPECT_EQ(parse_command_line({"--lang=en"}).language, Language::English);
    EXPECT_EQ(parse_command_line({"--lang", "el"}).language, Language::Greek);
    EXPECT_EQ(parse_command_line({"--lang", "en", "--lang", "el"}).language, Language::Greek);
    const CommandLine cl = parse_command_line({"--lang", "en", "--gradient", "10", "--export", "a.json"});
    EXPECT_EQ(cl.error, "");
    EXPECT_EQ(cl.gradient, 10);
    EXPECT_EQ(cl.export_file, "a.json");
    EXPECT_NE(command_line_help().find("--lang el|en"), std::string::npos);
    EXPECT_NE(command_line_help().find("DIATHLASI_LANG"), std::string::npos);
}

TEST(CommandLine, UnknownLanguagesAreRefused) {
    for (const char* name : {"fr", "EN", "english", "en_US", "gr", ""}) {
        const CommandLine cl = parse_command_line({"--lang", name});
        EXPECT_EQ(cl.language, std::nullopt) << name;
        EXPECT_NE(cl.error.find(std::string("«") + name + "»"), std::string::npos) << cl.error;
        EXPECT_EQ(cl.error.find('\n'), std::string::npos) << cl.error;
    }
    EXPECT_NE(parse_command_line({"--lang"}).error.find("--lang"), std::string::npos);
}

TEST(CommandLine, LangIsReadEvenAfterAFault) {
    // So that the fault is told in the language asked for.
    const CommandLine cl = parse_command_line({"--frobnicate", "--zoom", "0", "--lang", "en"});
    EXPECT_EQ(cl.language, Language::English);
    EXPECT_NE(cl.error.find("--frobnicate"), std::string::npos) << cl.error;  // the first fault is told
}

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
    const LanguageChoice bad = choose_language(std::nullopt, "de_DE.UTF-8");
    EXPECT_EQ(bad.language, Language::Greek);
    EXPECT_NE(bad.error.find("DIATHLASI_LANG"), std::string::npos) << bad.error;
    EXPECT_NE(bad.error.find("de_DE.UTF-8"), std::string::npos) << bad.error;
}

}  // namespace
}  // namespace diathlasi
