/*
 * Checks that format_number rounds exact halves away from zero, never writes a negative zero, pads
 * to the pattern's decimal places, and writes text for infinities and NaN.
 */
#include <gtest/gtest.h>

#include "surface/core/format.h"

namespace diathlasi {
namespace {

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(FormatNumber, PatternsRoundHalvesAwayFromZero) {
    // 2.675 and 9.995 are stored as doubles just below the half, yet they are expected to give
    // 2.68 and 10.00. So the rounding is expected to act on the decimal digits, not the exact
    // binary value. The float quotients show the same thing the other way: 29/20 as a float is
    // 1.4500000476 and is still expected to round down to 1 under "0".
    const FormatCase cases[] = {
        {0.5, "0", "1"},
        {-0.5, "0", "-1"},
        {1.5, "0", "2"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.4, "0", "0"},
        {-0.4, "0", "0"},  // no "-0"
        {-30, "0", "-30"},
        {10.4, "0", "10"},
        {45, "0", "45"},
        {0.0, "0", "0"},
        {static_cast<double>(9.0f / 20.0f), "0", "0"},   // 0.44999998...
        {static_cast<double>(29.0f / 20.0f), "0", "1"},  // 1.4500000476...
        {static_cast<double>(100.0f / 20.0f), "0", "5"},
        {999.5, "0", "1000"},
        {1e6, "0", "1000000"},
        {0.25, "0.00", "0.25"},
        {static_cast<double>(-10.0f / 100.0f), "0.00", "-0.10"},
        {static_cast<double>(30.0f / 100.0f), "0.00", "0.30"},
        {0.0, "0.00", "0.00"},
        {0.35, "0.00", "0.35"},
        {2.675, "0.00", "2.68"},
        {0.005, "0.00", "0.01"},
        {-0.004, "0.00", "0.00"},
        {0.0004, "0.00", "0.00"},
        {9.995, "0.00", "10.00"},
        {123456.789, "0.00", "123456.79"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format_number(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
}

TEST(FormatNumber, NonFiniteValuesGiveText) {
    EXPECT_EQ(format_number(1.0 / 0.0, "0"), "∞");
    EXPECT_EQ(format_number(-1.0 / 0.0, "0"), "-∞");
    // Infinity and NaN ignore the pattern: "0" and "0.00" make no difference here.
    EXPECT_EQ(format_number(0.0 / 0.0, "0.00"), "NaN");
}

}  // namespace
}  // namespace diathlasi
