#include "model/angle_reply.h"

#include <charconv>
#include <cmath>

#include "model/constants.h"

namespace diathlasi {

namespace {

constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // U+2212
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";  // U+00A0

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
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) return std::nullopt;
    // The ray needs the angle in radians; a value that overflows there is no angle.
    if (!std::isfinite(value * kPi)) return std::nullopt;
    return value;
}

std::string angle_reply_error(std::string_view reply, const ModelTexts& texts) {
    return texts.rejected_reply_before + std::string(trim(reply)) + texts.rejected_reply_after;
}

}  // namespace diathlasi
