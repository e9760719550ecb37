// Numbers as text and back: the same text as the standard library's shortest
// form, on every kind of float and double, and the same reading.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "surface/core/number_text.h"

namespace diathlasi {
namespace {

// Writes the standard library's plain to_chars form, the shortest text that reads back to the same
// value. The 64-byte buffer holds the longest such text for float or double.
template <typename T>
std::string standard_text(T v) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

TEST(NumberText, KnownForms) {
    struct Case {
        float v;
        const char* text;
    };
    // Fixed and exponent forms compete on length. 0.0001f gives "1e-04" (5 characters) rather than
    // "0.0001" (6). For 0.00015f both forms take 7 characters, and the fixed "0.00015" is
    // expected, so a tie goes to the fixed form.
    const Case cases[] = {{0.0f, "0"},
                          {-0.0f, "-0"},
                          {0.25f, "0.25"},
                          {-50.1f, "-50.1"},
                          {1e-7f, "1e-07"},
                          {1e30f, "1e+30"},
                          {100.0f, "100"},
                          {123456.0f, "123456"},
                          {1e10f, "1e+10"},
                          {0.00015f, "0.00015"},
                          {0.0001f, "1e-04"},
                          {1.5e-5f, "1.5e-05"},
                          {0.1f, "0.1"},
                          {16777216.0f, "16777216"},
                          {3.4028235e38f, "3.4028235e+38"},
                          {1e-45f, "1e-45"},
                          {-7.5f, "-7.5"},
                          {1.17549435e-38f, "1.1754944e-38"}};
    for (const Case& c : cases) {
        EXPECT_EQ(shortest_text(c.v), c.text);
        EXPECT_EQ(shortest_text(c.v), standard_text(c.v));
    }
    // The neighbours of -50.1 need all nine digits.
    EXPECT_EQ(shortest_text(std::nextafter(-50.1f, 0.0f)), "-50.099995");
    EXPECT_EQ(shortest_text(std::nextafter(-50.1f, -100.0f)), "-50.100002");
    // An integer float with ten digits stays in fixed form: "3781731840" is 10 characters, against
    // 14 for "3.78173184e+09". 1e10f, by contrast, is shorter as "1e+10".
    EXPECT_EQ(shortest_text(3781731840.0f), "3781731840");
    for (const float v : {std::nextafter(-50.1f, 0.0f), std::nextafter(-50.1f, -100.0f), 3781731840.0f})
        EXPECT_EQ(shortest_text(v), standard_text(v));
    // Both the float and the double overloads spell infinity "inf", with a leading minus when
    // negative.
    EXPECT_EQ(shortest_text(std::numeric_limits<float>::infinity()), "inf");
    EXPECT_EQ(shortest_text(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(shortest_text(0.1), "0.1");
    // One third as a double needs sixteen significant digits to read back exactly; 0.1 needs one.
    EXPECT_EQ(shortest_text(1.0 / 3), "0.3333333333333333");
    // The smallest subnormal double is written with a single digit.
    EXPECT_EQ(shortest_text(5e-324), "5e-324");
}

// Every bit pattern is as likely as any other: all exponents, subnormals,
// both signs. Plus the powers of two, where the values that read back lie
// lopsided around the number, and numbers a picture holds.
TEST(NumberText, FloatsAsTheStandardLibraryWritesThem) {
    // A fixed seed makes every run draw the same patterns; a failure prints the raw bits so the
    // case can be rebuilt.
    std::mt19937 gen(20240611);
    std::uniform_int_distribution<std::uint32_t> bits;
    int compared = 0;
    for (int n = 0; n < 300000; ++n) {
        const float v = std::bit_cast<float>(bits(gen));
        // NaN texts are not compared. About one pattern in 256 has an all-ones exponent, so
        // roughly 1,170 of the 300,000 are skipped here, and the check at the end allows for that.
        if (std::isnan(v)) continue;
        ASSERT_EQ(shortest_text(v), standard_text(v)) << std::bit_cast<std::uint32_t>(v);
        ++compared;
    }
    // Exponents run from the smallest subnormal power, 2^-149, to the largest finite power, 2^127.
    for (int e = -149; e <= 127; ++e) {
        const float p = std::ldexp(1.0f, e);
        for (const float v :
             {p, std::nextafter(p, 0.0f), std::nextafter(p, std::numeric_limits<float>::infinity()), -p})
            ASSERT_EQ(shortest_text(v), standard_text(v)) << v;
    }
    // Ordinary plot coordinates, where most written numbers are expected to fall.
    std::uniform_real_distribution<float> plot(-2000.0f, 2000.0f);
    for (int n = 0; n < 100000; ++n) {
        const float v = plot(gen);
        ASSERT_EQ(shortest_text(v), standard_text(v)) << v;
    }
    EXPECT_GT(compared, 290000);
}

TEST(NumberText, DoublesAsTheStandardLibraryWritesThem) {
    std::mt19937_64 gen(977);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int n = 0; n < 100000; ++n) {
        const double v = std::bit_cast<double>(bits(gen));
        if (std::isnan(v)) continue;
        ASSERT_EQ(shortest_text(v), standard_text(v)) << std::bit_cast<std::uint64_t>(v);
    }
    // Steps of seven from 2^-1074 thin out the 2,098 exponents. The last one reached is 1019, not
    // 1023.
    for (int e = -1074; e <= 1023; e += 7) {
        const double p = std::ldexp(1.0, e);
        for (const double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e308)})
            ASSERT_EQ(shortest_text(v), standard_text(v)) << v;
    }
    // Moderate doubles between 0 and 100, the range of everyday values.
    std::uniform_real_distribution<double> times(0, 100);
    for (int n = 0; n < 50000; ++n) {
        const double v = times(gen);
        ASSERT_EQ(shortest_text(v), standard_text(v)) << v;
    }
}

TEST(NumberText, ReadsAsTheStandardLibraryReads) {
    const char* texts[] = {"0",
                           "-0",
                           "45",
                           "-30",
                           "45.5",
                           "1e2",
                           "2.5E-1",
                           "1.",
                           ".5",
                           "-.5",
                           ".",
                           "-",
                           "",
                           "e5",
                           "1e",
                           "1e+",
                           "1e+5x",
                           "12abc",
                           "1e-400",
                           "-1e-400",
                           "1e400",
                           "-1e400",
                           "0e999999",
                           "0.000",
                           "4.9e-324",
                           "2e-324",
                           "1e-310",
                           "inf",
                           "-INF",
                           "Infinity",
                           "nan",
                           "NaN",
                           "+1",
                           " 1",
                           "0x10",
                           "1,5",
                           "179769313486231570000000000000000000"
                           "000000000000000000000000000000000000000000000000000000000000000000000000000000"
                           "000000000000000000000000000000000000000000000000000000000000000000000000000000"
                           "000000000000000000000000000000000000000000000000000000000000000000000000000000"
                           "0000000000000000000000000000000000",
                           "0.1000000000000000055511151231257827",
                           "00012.50",
                           "1e0000000000000000000000000001"};
    for (const std::string text : texts) {
        // Both results start from the same odd value, so a case where only one side writes its
        // output on failure shows up as a mismatch.
        double mine = -12345, theirs = -12345;
        const char* first = text.data();
        const char* last = text.data() + text.size();
        const NumberRead r = read_double(first, last, mine);
        const auto s = std::from_chars(first, last, theirs);
        // The parsers must stop at the same character, not merely agree on the value. Texts such
        // as "12abc" and "1e+5x" check this.
        EXPECT_EQ(r.ptr - first, s.ptr - first) << '"' << text << '"';
        // The error codes must match as well, for example on the out-of-range "1e400" and on empty
        // or sign-only texts.
        EXPECT_EQ(r.ec, s.ec) << '"' << text << '"';
        // NaN results are checked only for being NaN, since payload bits need not agree. Every
        // other result is compared bit for bit, which also separates 0 from -0.
        if (std::isnan(theirs))
            EXPECT_TRUE(std::isnan(mine)) << text;
        else
            EXPECT_EQ(std::bit_cast<std::uint64_t>(mine), std::bit_cast<std::uint64_t>(theirs)) << '"' << text << '"';
    }
}

TEST(NumberText, WhatIsWrittenReadsBack) {
    std::mt19937_64 gen(5);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int n = 0; n < 20000; ++n) {
        const double v = std::bit_cast<double>(bits(gen));
        // Infinities and NaN have no finite text to read back, so only finite patterns take part.
        if (!std::isfinite(v)) continue;
        const std::string text = shortest_text(v);
        double back = 0;
        const NumberRead r = read_double(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(r.ec, std::errc()) << text;
        // Reading must consume the whole written text, with nothing left over.
        ASSERT_EQ(r.ptr, text.data() + text.size()) << text;
        // The values are compared with ==, so the sign of a zero is not checked on the way back.
        ASSERT_EQ(back, v) << text;
    }
}

}  // namespace
}  // namespace diathlasi
