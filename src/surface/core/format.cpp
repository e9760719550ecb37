/*
 * Formats numbers to a fixed count of decimals and breaks a settings line into lines that fit a
 * width. format_number rounds the 15-digit decimal text that printf writes, working on that digit
 * string rather than on the double, and then splits the kept digits at the point.
 * lines_at_separators fills each line greedily, one piece at a time.
 */
#include "surface/core/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace diathlasi {

namespace {

// Counts every character after the first point, whatever it is: "0.00" gives 2, and "0" (no point)
// gives 0.
int decimals_of(const std::string& pattern) {
    const auto dot = pattern.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(pattern.size() - dot - 1);
}

}  // namespace

std::string format_number(double value, const std::string& pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-∞" : "∞";
    const int decimals = decimals_of(pattern);

    // The value as 15 significant decimal digits: d.dddddddddddddde±x.
    char buf[64];
    // The rounding works on this decimal text, not on the double: 2.675 is stored a little below
    // 2.675, but to 15 digits it reads 267500000000000 with exponent 0, so "0.00" keeps "267", the
    // dropped 5 rounds up, and the result is "2.68".
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    std::string digits;
    for (const char* p = buf; *p && *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1);

    // Digits of the integer part and of the wanted decimals, the first
    // dropped digit deciding the rounding.
    const int point = exponent + 1;  // count of digits before the decimal point
    const int keep = point + decimals;
    std::string kept;  // most significant first
    int first_dropped = 0;
    // A keep of zero means the rounding digit is the first significant one: 0.5 with "0" has
    // exponent -1, so keep is 0, first_dropped is 5, and the result rounds to "1". A keep below
    // zero rounds everything down to 0.
    if (keep <= 0) {
        first_dropped = (keep == 0) ? digits[0] - '0' : 0;
    } else {
        for (int i = 0; i < keep; ++i) kept += (i < static_cast<int>(digits.size())) ? digits[i] : '0';
        if (keep < static_cast<int>(digits.size())) first_dropped = digits[keep] - '0';
    }
    if (kept.empty()) kept = "0";
    // A carry through nothing but nines adds a digit: "999" becomes "1000".
    if (first_dropped >= 5) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i];
    }
    // Pad so that there is at least one digit before the point.
    while (static_cast<int>(kept.size()) < decimals + 1) kept.insert(kept.begin(), '0');

    std::string out = kept.substr(0, kept.size() - decimals);
    const auto nonzero = out.find_first_not_of('0');
    out = (nonzero == std::string::npos) ? "0" : out.substr(nonzero);
    if (decimals > 0) out += "." + kept.substr(kept.size() - decimals);

    // Tested on the rounded digits, so -0.001 with "0.00" gives "0.00", not "-0.00".
    const bool all_zero = kept.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !all_zero) out.insert(out.begin(), '-');
    return out;
}

std::vector<std::string> lines_at_separators(const std::string& text, double width,
                                             const std::function<double(const std::string&)>& width_of) {
    static const std::string kSeparator = " · ";
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    std::string line;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(kSeparator, from);
        const std::string piece = text.substr(from, at == std::string::npos ? std::string::npos : at - from);
        std::string longer = line;
        if (!longer.empty()) longer += kSeparator;
        longer += piece;
        // The first piece of a line is taken whatever its width, so a piece that is too wide
        // stands alone. With room for "a · b", the text "a · b · c" gives "a · b" and then "c".
        if (!line.empty() && width_of(longer) > width) {
            lines.push_back(line);
            line = piece;
        } else {
            line = longer;
        }
        if (at == std::string::npos) break;
        from = at + kSeparator.size();
    }
    lines.push_back(line);
    return lines;
}

}  // namespace diathlasi
