// The elementary functions both builds share: within a few units in the
// last place of the standard library's over the ranges the lesson uses and
// well beyond, with the standard library's special values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "model/portable_math.h"

namespace diathlasi {
namespace {

namespace pm = portable;

// How many doubles lie between a and b (0 for two NaNs).
std::int64_t ulps_apart(double a, double b) {
    // Two NaNs count as agreeing, so a NaN special value matches a NaN result whatever its sign or
    // payload.
    if (std::isnan(a) && std::isnan(b)) return 0;
    // A NaN against a number gives the largest distance, so every bound in the tests fails for it.
    if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<std::int64_t>::max();
    // Equal values return here, including +0 and -0, which compare equal; the sign of zero is
    // checked separately where the tests need it.
    if (a == b) return 0;
    // Maps a double's bit pattern to an integer that grows with the value. Positive doubles keep
    // their bits, while negative ones (negative as integers) become min minus the bits. For
    // example, -0.0, whose bits are min, maps to 0, and the smallest negative subnormal, bits
    // min+1, maps to -1, one step below +0.
    const auto ordered = [](double x) {
        std::int64_t i = 0;
        std::memcpy(&i, &x, sizeof i);
        return i < 0 ? std::numeric_limits<std::int64_t>::min() - i : i;
    };
    // Neighbouring doubles map to neighbouring integers, so the difference counts representable
    // doubles, across zero as well.
    return std::llabs(ordered(a) - ordered(b));
}

// One sampled comparison: our function and the standard one over [lo, hi], sampled evenly or
// geometrically, and the worst distance in ulps allowed.
struct Range {
    std::string name;
    std::function<double(double)> ours, standard;
    double lo, hi;
    // Geometric spacing needs lo and hi of the same sign and nonzero, as every log-spaced range
    // below has.
    bool log_spaced;
    std::int64_t most_ulps;
};

TEST(PortableMath, WithinAFewUnitsInTheLastPlaceOfTheStandardLibrary) {
    const Range ranges[] = {
        {"sin", pm::sin, [](double x) { return std::sin(x); }, -7, 7, false, 2},
        {"sin far", pm::sin, [](double x) { return std::sin(x); }, -1e5, 1e5, false, 2},
        {"sin small", pm::sin, [](double x) { return std::sin(x); }, 1e-300, 1, true, 2},
        {"cos", pm::cos, [](double x) { return std::cos(x); }, -7, 7, false, 2},
        {"cos far", pm::cos, [](double x) { return std::cos(x); }, -1e5, 1e5, false, 2},
        {"tan", pm::tan, [](double x) { return std::tan(x); }, -7, 7, false, 3},
        {"atan", pm::atan, [](double x) { return std::atan(x); }, -5, 5, false, 2},
        {"atan wide", pm::atan, [](double x) { return std::atan(x); }, 1e-300, 1e300, true, 2},
        {"acos", pm::acos, [](double x) { return std::acos(x); }, -1, 1, false, 3},
        {"atan2 left", [](double y) { return pm::atan2(y, -0.7); }, [](double y) { return std::atan2(y, -0.7); }, -10,
         10, false, 2},
        {"atan2 around", [](double x) { return pm::atan2(0.3, x); }, [](double x) { return std::atan2(0.3, x); }, -10,
         10, false, 2},
        {"exp", pm::exp, [](double x) { return std::exp(x); }, -700, 700, false, 2},
        {"exp near 0", pm::exp, [](double x) { return std::exp(x); }, -1, 1, false, 2},
        {"log", pm::log, [](double x) { return std::log(x); }, 1e-300, 1e300, true, 2},
        {"log near 1", pm::log, [](double x) { return std::log(x); }, 0.5, 2, false, 2},
        {"log1p", pm::log1p, [](double x) { return std::log1p(x); }, 1e-300, 1e300, true, 2},
        {"log1p near 0", pm::log1p, [](double x) { return std::log1p(x); }, -0.999, 1, false, 2},
        {"sinh", pm::sinh, [](double x) { return std::sinh(x); }, -20, 20, false, 3},
        {"sinh wide", pm::sinh, [](double x) { return std::sinh(x); }, 1e-300, 710, true, 3},
        {"hypot", [](double x) { return pm::hypot(x, 1.3); }, [](double x) { return std::hypot(x, 1.3); }, -100, 100,
         false, 2},
        {"hypot wide", [](double x) { return pm::hypot(x, 0.77 * x); },
         [](double x) { return std::hypot(x, 0.77 * x); }, 1e-300, 1e300, true, 2},
    };
    for (const Range& r : ranges) {
        // Reseeding with the same value for each range makes every range draw the same sequence of
        // u, so a failure reproduces at the same x.
        std::mt19937_64 random(18);
        std::int64_t worst = 0;
        double worst_at = 0;
        for (int i = 0; i < 200'000; ++i) {
            // The top 53 bits of a 64-bit draw, times 2^-53, give a u in [0, 1) on an even grid of
            // 2^-53.
            const double u = static_cast<double>(random() >> 11) * 0x1p-53;
            // Log-spaced: lo·(hi/lo)^u, so with lo 1e-300, hi 1e300 and u 0.5, x is 1. Linear: lo
            // + (hi−lo)·u, so for sin's -7..7 and u 0.5, x is 0.
            const double x = r.log_spaced ? r.lo * std::pow(r.hi / r.lo, u) : r.lo + (r.hi - r.lo) * u;
            const std::int64_t d = ulps_apart(r.ours(x), r.standard(x));
            // Only a strictly larger distance moves worst_at, so it records the first x where the
            // worst gap appears.
            if (d > worst) worst = d, worst_at = x;
        }
        // A failure names the range and the input that gave its worst distance.
        EXPECT_LE(worst, r.most_ulps) << r.name << " at " << worst_at;
    }
}

TEST(PortableMath, SpecialValuesAsTheStandardLibraryHasThem) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // Both results are computed when the table is built, and the standard side is a literal
    // wherever the expected value is exact, such as 0, 1, inf or NaN.
    struct Case {
        const char* what;
        double ours, standard;
    };
    const Case cases[] = {
        {"sin 0", pm::sin(0), 0},
        {"sin -0", pm::sin(-0.0), -0.0},
        {"cos 0", pm::cos(0), 1},
        {"sin inf", pm::sin(inf), nan},
        {"cos nan", pm::cos(nan), nan},
        {"tan 0", pm::tan(0), 0},
        {"atan inf", pm::atan(inf), std::atan(inf)},
        {"atan -inf", pm::atan(-inf), std::atan(-inf)},
        {"atan2 0 -1", pm::atan2(0, -1), std::atan2(0, -1)},
        {"atan2 -0 -1", pm::atan2(-0.0, -1), std::atan2(-0.0, -1)},
        {"atan2 -0 1", pm::atan2(-0.0, 1), -0.0},
        {"atan2 1 0", pm::atan2(1, 0), std::atan2(1, 0)},
        {"atan2 -1 0", pm::atan2(-1, 0), std::atan2(-1, 0)},
        {"atan2 0 -0", pm::atan2(0, -0.0), std::atan2(0, -0.0)},
        {"atan2 inf -inf", pm::atan2(inf, -inf), std::atan2(inf, -inf)},
        {"atan2 1 -inf", pm::atan2(1, -inf), std::atan2(1, -inf)},
        {"acos 1", pm::acos(1), 0},
        {"acos -1", pm::acos(-1), std::acos(-1)},
        {"acos 0", pm::acos(0), std::acos(0)},
        {"acos 2", pm::acos(2), nan},
        {"exp 0", pm::exp(0), 1},
        {"exp 1", pm::exp(1), std::exp(1)},
        {"exp 710", pm::exp(710), inf},
        {"exp -746", pm::exp(-746), 0},
        {"exp -inf", pm::exp(-inf), 0},
        {"log 1", pm::log(1), 0},
        {"log 0", pm::log(0), -inf},
        {"log -1", pm::log(-1), nan},
        {"log inf", pm::log(inf), inf},
        {"log smallest", pm::log(std::numeric_limits<double>::denorm_min()),
         std::log(std::numeric_limits<double>::denorm_min())},
        {"log1p 0", pm::log1p(0), 0},
        {"log1p -1", pm::log1p(-1), -inf},
        {"log1p -2", pm::log1p(-2), nan},
        {"log1p tiny", pm::log1p(1e-300), 1e-300},
        {"sinh 0", pm::sinh(0), 0},
        {"sinh 711", pm::sinh(711), std::sinh(711)},
        {"sinh 800", pm::sinh(800), inf},
        {"sinh -800", pm::sinh(-800), -inf},
        {"hypot 3 4", pm::hypot(3, 4), 5},
        {"hypot -inf nan", pm::hypot(-inf, nan), inf},
        {"hypot 0 -2", pm::hypot(0, -2), 2},
        {"hypot huge", pm::hypot(1e300, 1e300), std::hypot(1e300, 1e300)},
        {"hypot tiny", pm::hypot(3e-320, 4e-320), std::hypot(3e-320, 4e-320)},
    };
    for (const Case& c : cases) {
        // One ulp of slack is allowed for values like exp(1) or atan2 of π-related angles, where a
        // correctly rounded neighbour may differ.
        EXPECT_LE(ulps_apart(c.ours, c.standard), 1) << c.what << ": " << c.ours << " for " << c.standard;
        // Zero's sign is checked apart because ulps_apart returns 0 for +0 against -0 at its
        // equality test. For example, atan2(-0, 1) must give -0.0 and sin(-0) must keep its sign.
        if (c.standard == 0 && !std::isnan(c.ours)) {
            EXPECT_EQ(std::signbit(c.ours), std::signbit(c.standard)) << c.what;
        }
    }
}

}  // namespace
}  // namespace diathlasi
