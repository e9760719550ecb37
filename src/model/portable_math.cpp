#include "model/portable_math.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

// Only exact operations of <cmath> are used here (fabs, floor, frexp, ldexp,
// copysign, the classification functions) besides sqrt: none of them rounds
// differently from one library to another.

namespace diathlasi::portable {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// n! is exact in a double up to 22!, so 1 / n! is rounded once, correctly.
constexpr double factorial(int n) { return n <= 1 ? 1.0 : n * factorial(n - 1); }
constexpr double inverse_factorial(int n) { return 1.0 / factorial(n); }

// Horner's rule over a fixed table, highest power last in the table.
template <std::size_t N>
constexpr double poly(double z, const double (&c)[N]) {
    double p = c[N - 1];
    for (std::size_t i = N - 1; i-- > 0;) p = p * z + c[i];
    return p;
}

// The sum a + b and its rounding error, exactly: a + b == sum + err.
struct TwoSum {
    double sum, err;
};
TwoSum two_sum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// pi/2 in three parts; the first two have 33 significant bits, so that k
// times them is exact for the |k| < 2^20 of any angle the lesson gives.
constexpr double kPio2Part1 = 0x1.921fb544p+0;
constexpr double kPio2Part2 = 0x1.0b4611a6p-34;
constexpr double kPio2Part3 = 0x1.3198a2e037073p-69;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
// pi/2, pi/4 and pi each as the nearest double and what it leaves out.
constexpr double kPio2Hi = 0x1.921fb54442d18p+0, kPio2Lo = 0x1.1a62633145c07p-54;
constexpr double kPio4Hi = 0x1.921fb54442d18p-1, kPio4Lo = 0x1.1a62633145c07p-55;
constexpr double kPiHi = 0x1.921fb54442d18p+1, kPiLo = 0x1.1a62633145c07p-53;
// ln 2 in two parts, the first with 32 significant bits.
constexpr double kLn2Hi = 0x1.62e42feep-1, kLn2Lo = 0x1.a39ef35793c76p-33;
constexpr double kInvLn2 = 0x1.71547652b82fep+0;

// x reduced by a multiple k of pi/2 to r + tail, |r| <= about pi/4, with
// the quadrant k mod 4.
struct Reduced {
    int quadrant;
    double r, tail;
};
Reduced reduce(double x) {
    if (std::fabs(x) <= kPio4Hi) return {0, x, 0};
    const double k = std::floor(x * kTwoOverPi + 0.5);
    const double a = x - k * kPio2Part1;  // exact: the product is, and x lies close to it
    const TwoSum first = two_sum(a, -(k * kPio2Part2));
    const TwoSum second = two_sum(first.sum, -(k * kPio2Part3));
    const double rest = std::fmod(k, 4.0);  // exact
    const int quadrant = static_cast<int>(rest < 0 ? rest + 4 : rest);
    return {quadrant, second.sum, second.err + first.err};
}

// sin(r + tail) and cos(r + tail) for |r| <= about pi/4, by their series:
// the first term left out is below a hundredth of the last place.
constexpr double kSinTerms[] = {-inverse_factorial(3),  inverse_factorial(5),   -inverse_factorial(7),
                                inverse_factorial(9),   -inverse_factorial(11), inverse_factorial(13),
                                -inverse_factorial(15), inverse_factorial(17),  -inverse_factorial(19)};
constexpr double kCosTerms[] = {inverse_factorial(4),   -inverse_factorial(6),  inverse_factorial(8),
                                -inverse_factorial(10), inverse_factorial(12),  -inverse_factorial(14),
                                inverse_factorial(16),  -inverse_factorial(18), inverse_factorial(20)};

double sin_kernel(double r, double tail) {
    const double z = r * r;
    return r + (r * z * poly(z, kSinTerms) + tail * (1 - 0.5 * z));
}

double cos_kernel(double r, double tail) {
    const double z = r * r;
    const double hz = 0.5 * z;
    const double w = 1 - hz;
    // 1 - hz rounded, and what that rounding left out put back.
    return w + (((1 - w) - hz) + (z * z * poly(z, kCosTerms) - r * tail));
}

// atan(t) for |t| <= tan(pi/8) by its series.
constexpr double kAtanTerms[] = {-1.0 / 3,  1.0 / 5,  -1.0 / 7,  1.0 / 9,  -1.0 / 11, 1.0 / 13, -1.0 / 15, 1.0 / 17,
                                 -1.0 / 19, 1.0 / 21, -1.0 / 23, 1.0 / 25, -1.0 / 27, 1.0 / 29, -1.0 / 31, 1.0 / 33,
                                 -1.0 / 35, 1.0 / 37, -1.0 / 39, 1.0 / 41, -1.0 / 43, 1.0 / 45};
double atan_kernel(double t) { return t + t * (t * t) * poly(t * t, kAtanTerms); }

// e^r - 1 - r for |r| <= ln 2 / 2, over r^2.
constexpr double kExpTerms[] = {
    inverse_factorial(2),  inverse_factorial(3),  inverse_factorial(4),  inverse_factorial(5),  inverse_factorial(6),
    inverse_factorial(7),  inverse_factorial(8),  inverse_factorial(9),  inverse_factorial(10), inverse_factorial(11),
    inverse_factorial(12), inverse_factorial(13), inverse_factorial(14), inverse_factorial(15)};

// log(1 + f) = 2 atanh(s), s = f / (2 + f): the terms after 2s, over s^2,
// in z = s^2, for |s| <= 0.1716.
constexpr double kLogTerms[] = {2.0 / 3,  2.0 / 5,  2.0 / 7,  2.0 / 9,  2.0 / 11, 2.0 / 13,
                                2.0 / 15, 2.0 / 17, 2.0 / 19, 2.0 / 21, 2.0 / 23, 2.0 / 25};

// sinh(x) - x over x^3, in z = x^2, for |x| < 1.
constexpr double kSinhTerms[] = {
    inverse_factorial(3),  inverse_factorial(5),  inverse_factorial(7),  inverse_factorial(9),  inverse_factorial(11),
    inverse_factorial(13), inverse_factorial(15), inverse_factorial(17), inverse_factorial(19), inverse_factorial(21)};

}  // namespace

double sin(double x) {
    if (!std::isfinite(x)) return kNaN;
    if (x == 0) return x;
    const Reduced a = reduce(x);
    switch (a.quadrant) {
        case 0: return sin_kernel(a.r, a.tail);
        case 1: return cos_kernel(a.r, a.tail);
        case 2: return -sin_kernel(a.r, a.tail);
        case 3: return -cos_kernel(a.r, a.tail);
    }
    return kNaN;
}

double cos(double x) {
    if (!std::isfinite(x)) return kNaN;
    const Reduced a = reduce(x);
    switch (a.quadrant) {
        case 0: return cos_kernel(a.r, a.tail);
        case 1: return -sin_kernel(a.r, a.tail);
        case 2: return -cos_kernel(a.r, a.tail);
        case 3: return sin_kernel(a.r, a.tail);
    }
    return kNaN;
}

double tan(double x) {
    if (!std::isfinite(x)) return kNaN;
    if (x == 0) return x;
    const Reduced a = reduce(x);
    const double s = sin_kernel(a.r, a.tail), c = cos_kernel(a.r, a.tail);
    return a.quadrant % 2 == 0 ? s / c : -c / s;
}

double atan(double x) {
    if (std::isnan(x)) return x;
    if (x == 0) return x;
    const double a = std::fabs(x);
    double result;
    if (a > 0x1p60) {
        result = kPio2Hi + kPio2Lo;
    } else if (a > 0x1.3504f333f9de6p+1) {  // tan(3 pi / 8)
        result = kPio2Hi + (atan_kernel(-1 / a) + kPio2Lo);
    } else if (a > 0x1.a827999fcef32p-2) {  // tan(pi / 8)
        result = kPio4Hi + (atan_kernel((a - 1) / (a + 1)) + kPio4Lo);
    } else {
        result = atan_kernel(a);
    }
    return std::copysign(result, x);
}

double atan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return x + y;
    const bool left = std::signbit(x);
    double result;
    if (std::isinf(y)) {
        result = std::isinf(x) ? (left ? 3 * kPio4Hi : kPio4Hi) : kPio2Hi;
    } else if (std::isinf(x)) {
        result = left ? kPiHi : 0;
    } else if (x == 0) {
        result = y == 0 ? (left ? kPiHi : 0) : kPio2Hi;
    } else if (!left) {
        result = atan(std::fabs(y) / x);
    } else {
        result = kPiHi - (atan(std::fabs(y) / -x) - kPiLo);
    }
    return std::copysign(result, y);
}

double acos(double x) {
    if (!(std::fabs(x) <= 1)) return kNaN;
    return atan2(std::sqrt((1 - x) * (1 + x)), x);
}

double exp(double x) {
    if (std::isnan(x)) return x;
    if (x > 0x1.62e42fefa39efp+9) return kInf;  // beyond the largest double
    if (x < -0x1.74910d52d3051p+9) return 0;    // below half the smallest
    const double k = std::floor(x * kInvLn2 + 0.5);
    const double hi = x - k * kLn2Hi;  // exact
    const double lo = k * kLn2Lo;
    const double r = hi - lo;
    const double lost = (hi - r) - lo;  // what the subtraction rounded away
    const double e = 1 + (r + (r * r * poly(r, kExpTerms) + lost));
    return std::ldexp(e, static_cast<int>(k));
}

double log(double x) {
    if (std::isnan(x) || x < 0) return kNaN;
    if (x == 0) return -kInf;
    if (std::isinf(x)) return x;
    int e = 0;
    double m = std::frexp(x, &e);    // x = m 2^e, 0.5 <= m < 1: exact, subnormals too
    if (m < 0x1.6a09e667f3bcdp-1) {  // sqrt(1/2)
        m *= 2;
        --e;
    }
    const double f = m - 1;  // exact, |f| < 0.4143
    const double s = f / (2 + f);
    const double z = s * s;
    const double hfsq = 0.5 * f * f;
    const double tail = z * poly(z, kLogTerms);
    const double dk = e;
    // log(1 + f) = f - hfsq + s (hfsq + tail), the exact f kept apart.
    return dk * kLn2Hi - ((hfsq - (s * (hfsq + tail) + dk * kLn2Lo)) - f);
}

double log1p(double x) {
    if (std::isnan(x) || x < -1) return kNaN;
    if (x == -1) return -kInf;
    if (std::isinf(x)) return x;
    if (std::fabs(x) < 0x1p-54) return x;
    // 1 + x is rounded; log(u + err) = log(u) + err / u to well below the
    // last place, since |err| <= half a unit of u.
    const TwoSum u = two_sum(1, x);
    return log(u.sum) + u.err / u.sum;
}

double sinh(double x) {
    if (std::isnan(x)) return x;
    const double a = std::fabs(x);
    double s;
    if (a < 1) {
        const double z = a * a;
        s = a + a * z * poly(z, kSinhTerms);
    } else if (a < 0x1.62e42fefa39efp+9) {
        const double e = exp(a);
        s = 0.5 * (e - 1 / e);
    } else {
        // e^a alone would overflow before half of it does.
        const double w = exp(0.5 * a);
        s = (0.5 * w) * w;
    }
    return std::copysign(s, x);
}

double hypot(double x, double y) {
    double a = std::fabs(x), b = std::fabs(y);
    if (std::isinf(a) || std::isinf(b)) return kInf;
    if (std::isnan(a) || std::isnan(b)) return kNaN;
    if (a < b) std::swap(a, b);
    if (b == 0) return a;
    // Scaled so that neither square overflows nor the larger underflows.
    double scale = 1;
    if (a > 0x1p500) {
        a *= 0x1p-600;
        b *= 0x1p-600;
        scale = 0x1p600;
    } else if (a < 0x1p-500) {
        a *= 0x1p600;
        b *= 0x1p600;
        scale = 0x1p-600;
    }
    return scale * std::sqrt(a * a + b * b);
}

}  // namespace diathlasi::portable
