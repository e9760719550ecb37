#include "model/angle_reply.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "model/constants.h"
#include "surface/core/number_text.h"

namespace diathlasi {

namespace {

constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // U+2212
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";   // U+00A0

bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

std::string_view trim(std::string_view s) {
    for (;;) {
        if (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
            s.remove_prefix(1);
        else if (starts_with(s, kNoBreakSpace))
            s.remove_prefix(kNoBreakSpace.size());
        else
            break;
    }
    for (;;) {
        if (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
            s.remove_suffix(1);
        else if (s.size() >= kNoBreakSpace.size() && s.substr(s.size() - kNoBreakSpace.size()) == kNoBreakSpace)
            s.remove_suffix(kNoBreakSpace.size());
        else
            break;
    }
    return s;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Takes an optional sign off the front; writes '-' to `out` for a minus.
void take_sign(std::string_view& s, std::string& out) {
    if (starts_with(s, "+")) {
        s.remove_prefix(1);
    } else if (starts_with(s, "-")) {
        s.remove_prefix(1);
        out += '-';
    } else if (starts_with(s, kMinusSign)) {
        s.remove_prefix(kMinusSign.size());
        out += '-';
    }
}

// The power of ten of the leading digit of `plain` (a C-locale number such as
// "-0.00123e-400"): -3 for that one. Only asked of a number that is not zero.
// The exponent saturates, which keeps its sign right for any count of digits.
std::int64_t decimal_order(std::string_view plain) {
    if (starts_with(plain, "-")) plain.remove_prefix(1);
    const auto e = plain.find('e');
    const std::string_view mantissa = plain.substr(0, e);
    std::int64_t exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = plain.substr(e + 1);
        const bool negative = starts_with(digits, "-");
        if (negative) digits.remove_prefix(1);
        for (const char c : digits) exponent = std::min<std::int64_t>(exponent * 10 + (c - '0'), 1'000'000'000);
        if (negative) exponent = -exponent;
    }
    const auto mark = std::min(mantissa.find('.'), mantissa.size());
    const auto first = mantissa.find_first_of("123456789");
    const auto leading = static_cast<std::int64_t>(mark) - static_cast<std::int64_t>(first);
    return (first < mark ? leading - 1 : leading) + exponent;
}

// How much of a rejected reply the notice quotes: enough to recognise it,
// short enough that the notice stays a few lines high.
constexpr std::size_t kQuotedCharacters = 40;

// The first `count` characters of UTF-8 text, never cutting one in two.
std::string_view first_characters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size() && seen < count; ++seen) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    return text.substr(0, end);
}

}  // namespace

bool is_blank_reply(std::string_view reply) { return trim(reply).empty(); }

std::optional<double> parse_angle_degrees(std::string_view reply) {
    std::string_view s = trim(reply);
    // Rebuilt as a plain C-locale number, so that the conversion does not
    // depend on the desktop's language.
    std::string plain;
    take_sign(s, plain);
    int mantissa_digits = 0;
    bool seen_mark = false;
    while (!s.empty()) {
        const char c = s.front();
        if (is_digit(c)) {
            plain += c;
            ++mantissa_digits;
        } else if ((c == '.' || c == ',') && !seen_mark) {
            plain += '.';
            seen_mark = true;
        } else {
            break;
        }
        s.remove_prefix(1);
    }
    if (mantissa_digits == 0) return std::nullopt;
    if (!s.empty() && (s.front() == 'e' || s.front() == 'E')) {
        s.remove_prefix(1);
        plain += 'e';
        take_sign(s, plain);
        int exponent_digits = 0;
        while (!s.empty() && is_digit(s.front())) {
            plain += s.front();
            s.remove_prefix(1);
            ++exponent_digits;
        }
        if (exponent_digits == 0) return std::nullopt;
    }
    if (!s.empty()) return std::nullopt;

    double value = 0;
    const auto [end, ec] = read_double(plain.data(), plain.data() + plain.size(), value);
    if (end != plain.data() + plain.size()) return std::nullopt;
    // Out of range is either too large to hold or too close to zero to tell
    // from it: the latter is an angle of 0, as it would be with one digit fewer.
    if (ec == std::errc::result_out_of_range && decimal_order(plain) < 0)
        return std::copysign(0.0, starts_with(plain, "-") ? -1.0 : 1.0);
    if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    // The ray needs the angle in radians; a value that overflows there is no angle.
    if (!std::isfinite(value * kPi)) return std::nullopt;
    return value;
}

std::string angle_reply_error(std::string_view reply, const ModelTexts& texts) {
    const std::string_view trimmed = trim(reply);
    const std::string_view quoted = first_characters(trimmed, kQuotedCharacters);
    std::string message = texts.rejected_reply_before;
    message += quoted;
    if (quoted.size() < trimmed.size()) message += "…";
    return message + texts.rejected_reply_after;
}

}  // namespace diathlasi
