#include "surface/core/number_text.h"

#include <locale.h>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace diathlasi {

namespace {

// Switches the calling thread to the "C" locale while it lives: a desktop
// started in a language that writes a decimal comma must still write and
// read points.
class CLocale {
public:
    CLocale() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        old_ = c ? uselocale(c) : static_cast<locale_t>(nullptr);
    }
    ~CLocale() {
        if (old_) uselocale(old_);
    }
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;

private:
    locale_t old_;
};

// A finite, positive value as significant digits and a decimal exponent:
// value ≈ 0.d1d2...dn × 10^(exponent + 1), that is d1.d2...dn × 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

template <typename T>
T read_back(const char* text);
template <>
float read_back<float>(const char* text) {
    return std::strtof(text, nullptr);
}
template <>
double read_back<double>(const char* text) {
    return std::strtod(text, nullptr);
}

// The text d.ddde±x of a decimal, for reading back.
std::string scientific(const Decimal& d) {
    std::string s(1, d.digits[0]);
    if (d.digits.size() > 1) s += '.' + d.digits.substr(1);
    return s + 'e' + std::to_string(d.exponent);
}

// Adds `step` (+1 or -1) in the last digit; false when the digits would run
// out (all nines up to a new power of ten is fine, a leading zero is not).
bool step_last_digit(Decimal& d, int step) {
    std::string& s = d.digits;
    int i = static_cast<int>(s.size()) - 1;
    if (step > 0) {
        while (i >= 0 && s[static_cast<std::size_t>(i)] == '9') s[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            s.insert(s.begin(), '1');
            s.pop_back();
            ++d.exponent;
            return true;
        }
        ++s[static_cast<std::size_t>(i)];
        return true;
    }
    while (i >= 0 && s[static_cast<std::size_t>(i)] == '0') s[static_cast<std::size_t>(i--)] = '9';
    if (i < 0) return false;
    --s[static_cast<std::size_t>(i)];
    if (s[0] == '0') {
        if (s.size() == 1) return false;
        s.erase(s.begin());
        s.push_back('9');
        --d.exponent;
    }
    return true;
}

// The fewest significant digits that read back to `v` (positive, finite),
// and among those the nearest to `v`. printf gives the nearest decimal of
// each length, exactly; next to a power of two the interval that reads back
// is lopsided, and a neighbour of the nearest may read back when the nearest
// does not.
template <typename T>
Decimal shortest_decimal(T v, int most_digits) {
    char buf[64];
    for (int n = 1; n <= most_digits; ++n) {
        std::snprintf(buf, sizeof buf, "%.*e", n - 1, static_cast<double>(v));
        Decimal nearest;
        const char* p = buf;
        for (; *p != 'e'; ++p)
            if (*p != '.') nearest.digits += *p;
        nearest.exponent = std::atoi(p + 1);
        if (read_back<T>(buf) == v) return nearest;
        for (const int step : {-1, 1}) {
            Decimal d = nearest;
            if (step_last_digit(d, step) && read_back<T>(scientific(d).c_str()) == v) return d;
        }
    }
    // Never reached: most_digits always suffice.
    std::snprintf(buf, sizeof buf, "%.*e", most_digits - 1, static_cast<double>(v));
    return shortest_decimal<T>(read_back<T>(buf), most_digits);
}

// The two forms printf would write for these digits of `v`; the shorter
// one, the plain one on a tie, as std::to_chars chooses. A whole number
// written plain shows all its digits exactly, as printf's "%.0f" does,
// rather than the shortest digits followed by zeros.
template <typename T>
void append_decimal(std::string& out, T v, const Decimal& d) {
    const int n = static_cast<int>(d.digits.size());
    const int e = d.exponent;

    std::string sci(1, d.digits[0]);
    if (n > 1) sci += '.' + d.digits.substr(1);
    sci += e < 0 ? "e-" : "e+";
    const int ae = e < 0 ? -e : e;
    if (ae < 10) sci += '0';
    sci += std::to_string(ae);

    std::string plain;
    if (e < 0) {
        plain = "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + d.digits;
    } else if (e + 1 >= n) {
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(v));
        plain = buf;
    } else {
        plain = d.digits.substr(0, static_cast<std::size_t>(e + 1)) + '.' +
                d.digits.substr(static_cast<std::size_t>(e + 1));
    }
    out += plain.size() <= sci.size() ? plain : sci;
}

template <typename T>
void append_number(std::string& out, T v, int most_digits) {
    if (std::isnan(v)) {
        out += std::signbit(v) ? "-nan" : "nan";
        return;
    }
    if (std::signbit(v)) out += '-';
    if (std::isinf(v)) {
        out += "inf";
        return;
    }
    if (v == 0) {
        out += '0';
        return;
    }
    const CLocale c_locale;
    const T magnitude = std::fabs(v);
    append_decimal(out, magnitude, shortest_decimal<T>(magnitude, most_digits));
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether [p, last) starts with `word`, in any case.
bool starts_with_word(const char* p, const char* last, std::string_view word) {
    if (last - p < static_cast<std::ptrdiff_t>(word.size())) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (lower(p[i]) != word[i]) return false;
    return true;
}

}  // namespace

void append_shortest(std::string& out, float v) { append_number(out, v, 9); }
void append_shortest(std::string& out, double v) { append_number(out, v, 17); }

std::string shortest_text(float v) {
    std::string s;
    append_shortest(s, v);
    return s;
}

std::string shortest_text(double v) {
    std::string s;
    append_shortest(s, v);
    return s;
}

NumberRead read_double(const char* first, const char* last, double& value) {
    const char* p = first;
    const bool negative = p < last && *p == '-';
    if (negative) ++p;

    // The words first: strtod would read them too, but also hexadecimal
    // and blanks, which are no number here.
    if (starts_with_word(p, last, "inf")) {
        p += starts_with_word(p, last, "infinity") ? 8 : 3;
        value = negative ? -HUGE_VAL : HUGE_VAL;
        return {p, std::errc()};
    }
    if (starts_with_word(p, last, "nan")) {
        p += 3;
        // "nan(chars)" as strtod reads it.
        if (p < last && *p == '(') {
            const char* q = p + 1;
            while (q < last && (is_digit(*q) || (lower(*q) >= 'a' && lower(*q) <= 'z') || *q == '_')) ++q;
            if (q < last && *q == ')') p = q + 1;
        }
        value = negative ? -std::nan("") : std::nan("");
        return {p, std::errc()};
    }

    // The span of the number: digits, a point, digits, then an exponent
    // only when it has digits.
    const char* start = p;
    bool any_digit = false;
    bool nonzero_digit = false;
    while (p < last && is_digit(*p)) {
        any_digit = true;
        nonzero_digit |= *p != '0';
        ++p;
    }
    if (p < last && *p == '.') {
        ++p;
        while (p < last && is_digit(*p)) {
            any_digit = true;
            nonzero_digit |= *p != '0';
            ++p;
        }
    }
    if (!any_digit) return {first, std::errc::invalid_argument};
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q < last && (*q == '+' || *q == '-')) ++q;
        if (q < last && is_digit(*q)) {
            while (q < last && is_digit(*q)) ++q;
            p = q;
        }
    }

    // strtod wants a terminated text; a copy also keeps it from reading on
    // past `last`.
    const std::string text = (negative ? "-" : "") + std::string(start, p);
    double v = 0;
    {
        const CLocale c_locale;
        errno = 0;
        v = std::strtod(text.c_str(), nullptr);
    }
    // strtod flags subnormal results too; only a result of zero or infinity
    // has lost the number.
    if (std::isinf(v) || (v == 0 && nonzero_digit)) return {p, std::errc::result_out_of_range};
    value = v;
    return {p, std::errc()};
}

}  // namespace diathlasi
