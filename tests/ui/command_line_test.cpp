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

}  // namespace
}  // namespace diathlasi
