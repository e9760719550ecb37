/*
 * Tests parse_angle_degrees, is_blank_reply and angle_reply_error with tables of cases. The cases
 * cover accepted and rejected replies, the sign of an underflowed zero, blank replies, and how a
 * long reply is cut in the error message. A last test feeds many random strings built from pieces
 * of numbers and requires each accepted value to stay finite, both in degrees and once multiplied
 * by pi.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "model/angle_reply.h"

namespace diathlasi {
namespace {

TEST(AngleReply, AcceptedTexts) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"45", 45},
        {"-30", -30},
        {"+30", 30},
        {"  10.4\t", 10.4},
        {"10,4", 10.4},
        {"\xE2\x88\x92"
         "30",
         -30},  // typographic minus
        {"\xC2\xA0"
         "12"
         "\xC2\xA0",
         12},
        {"1e2", 100},
        {"2,5E-1", 0.25},
        {"-1.5e+1", -15},
        {"\xE2\x88\x92"
         "1e\xE2\x88\x92"
         "1",
         -0.1},
        {".5", 0.5},
        {"5.", 5},
        {"0", 0},
        {"-0", 0},
        {"1e6", 1e6},
        {"-725", -725},
        {"000090", 90},
        {"5e-324", 5e-324},  // the smallest double there is
        // Too close to zero for a double: an angle of 0, not a fault.
        {"1e-400", 0},
        {"2e-324", 0},
        {"0,0000001e-320", 0},
        {"1e-99999999999999999999999", 0},
        {"0.000000000000000000000000000000000000000001e+50", 1e8},
    };
    // ASSERT stops at the first text that gives no value, so *got is never read from an empty
    // optional; the streamed text names the failing case.
    for (const auto& c : cases) {
        const auto got = parse_angle_degrees(c.text);
        ASSERT_TRUE(got.has_value()) << c.text;
        // The match is exact, so every spelling of a number, such as "10,4" or "  10.4\t", must
        // give the very double the literal gives.
        EXPECT_EQ(*got, c.value) << c.text;
    }
}

TEST(AngleReply, UnderflowKeepsTheSignOfZero) {
    const auto positive = parse_angle_degrees("1e-400");
    const auto negative = parse_angle_degrees(
        "\xE2\x88\x92"
        "1e-400");
    ASSERT_TRUE(positive && negative);
    EXPECT_FALSE(std::signbit(*positive));
    EXPECT_TRUE(std::signbit(*negative));
    // EXPECT_EQ holds -0.0 equal to 0, so only signbit tells the two zeros apart.
    EXPECT_EQ(*negative, 0);
}

TEST(AngleReply, RejectedTexts) {
    const char* cases[] = {
        "abc",
        "inf",
        "-inf",
        "nan",
        "NaN",
        "infinity",
        "1e400",
        "-1e309",
        "1e308",  // finite, but not in radians
        "1e99999999999999999999",
        "10000000000000000000000000000000000000000e300",
        "0x10",
        "1,000.5",
        "1.2.3",
        "1,2,3",
        "--5",
        "+-5",
        "5-",
        "e5",
        "1e",
        "1e+",
        ".",
        ",",
        "-",
        "+",
        "4 5",
        "45°",
        "45 μοίρες",
        "١٢",
        "1_000",
        "\xE2\x88\x92",
        "3/4",
    };
    // Each text must give no value at all, not a partial reading: "5-" must not be read as 5.
    for (const char* text : cases) EXPECT_FALSE(parse_angle_degrees(text).has_value()) << text;
}

TEST(AngleReply, BlankRepliesCountAsCancel) {
    EXPECT_TRUE(is_blank_reply(""));
    EXPECT_TRUE(is_blank_reply("  \t"));
    EXPECT_TRUE(is_blank_reply("\xC2\xA0"));
    // " 0 " holds a digit, so it is not blank and reaches the parser as an angle.
    EXPECT_FALSE(is_blank_reply(" 0 "));
}

TEST(AngleReply, ErrorMessageQuotesTheReplyInGreek) {
    const std::string m = angle_reply_error("  abc ");
    EXPECT_NE(m.find("«abc»"), std::string::npos) << m;
    EXPECT_NE(m.find("μοίρες"), std::string::npos) << m;
}

TEST(AngleReply, ErrorMessageQuotesOnlyTheBeginningOfALongReply) {
    // One-character quotes keep the expected messages short, so only the quoted part of the reply
    // varies.
    const ModelTexts texts{.rejected_reply_before = "<", .rejected_reply_after = ">"};
    const struct {
        std::string reply;
        std::string message;
    } cases[] = {
        {std::string(40, 'x'), "<" + std::string(40, 'x') + ">"},
        {std::string(41, 'x'), "<" + std::string(40, 'x') + "…>"},
        {" " + std::string(100000, 'y') + " ", "<" + std::string(40, 'y') + "…>"},
        // Characters, not bytes: a Greek letter is never cut in two.
        {std::string(10, 'a') +
             [] {
                 std::string s;
                 for (int k = 0; k < 40; ++k) s += "γ";
                 return s;
             }(),
         "<" + std::string(10, 'a') +
             [] {
                 std::string s;
                 for (int k = 0; k < 30; ++k) s += "γ";
                 return s;
             }() +
             "…>"},
    };
    // Forty characters are quoted whole, and a forty-first cuts the quote to forty plus an
    // ellipsis. Blanks around the reply go before counting. For 10 a's and 40 γ the cut falls
    // after 30 γ, at 40 characters, not at 40 of the 90 bytes.
    for (const auto& c : cases) EXPECT_EQ(angle_reply_error(c.reply, texts), c.message) << c.reply.size();
}

// Many random strings, built from pieces that numbers are made of, must never
// crash the reader nor give a value that is not finite or overflows in radians.
TEST(AngleReply, RandomTextsGiveOnlyFiniteAngles) {
    const std::string pieces[] = {"0",
                                  "1",
                                  "5",
                                  "9",
                                  ".",
                                  ",",
                                  "e",
                                  "E",
                                  "-",
                                  "+",
                                  " ",
                                  "\t",
                                  "\xE2\x88\x92",
                                  "\xC2\xA0",
                                  "inf",
                                  "nan",
                                  "x",
                                  "308",
                                  "999",
                                  "\xCE\xB3",
                                  "\xFF",
                                  std::string(1, '\0'),
                                  "\xE2\x88"};
    // The fixed seed makes every run see the same 200000 strings, so a failure repeats.
    std::mt19937 rng(20261212);
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    int accepted = 0;
    for (int n = 0; n < 200000; ++n) {
        std::string text;
        // Lengths from 0 to 12 pieces include the empty string, as well as pieces such as a zero
        // byte and partial byte sequences.
        for (int k = length(rng); k > 0; --k) text += pieces[pick(rng)];
        const auto got = parse_angle_degrees(text);
        if (got) {
            ++accepted;
            ASSERT_TRUE(std::isfinite(*got)) << text;
            // The product with pi checks that the value stays finite once converted to radians;
            // 1e308 * pi is about 3.1e308, past the largest double, which is why "1e308" is
            // rejected.
            ASSERT_TRUE(std::isfinite(*got * 3.141592653589793)) << text;
        }
    }
    // If nothing were accepted, the checks on finiteness would never run and the test would pass
    // for nothing.
    EXPECT_GT(accepted, 0);  // the generator does reach real numbers
}

}  // namespace
}  // namespace diathlasi
