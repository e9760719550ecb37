#include "surface/core/one_line.h"

#include <cstdint>

namespace diathlasi {

namespace {

// Appends one code point (or a stray byte) of `s` from `k` on as it is to be
// shown, and returns how many characters that takes on the line.
std::size_t show_next(std::string_view s, std::size_t& k, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto byte = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b = byte(k);
    const auto escape_byte = [&](unsigned char c) {
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
        ++k;
        return std::size_t{4};
    };
    if (b < 0x80) {
        switch (b) {
            case '\n':
                out += "\\n";
                ++k;
                return 2;
            case '\r':
                out += "\\r";
                ++k;
                return 2;
            case '\t':
                out += "\\t";
                ++k;
                return 2;
            default: break;
        }
        if (b < 0x20 || b == 0x7F) return escape_byte(b);
        out += static_cast<char>(b);
        ++k;
        return 1;
    }
    // A well-formed UTF-8 sequence: its length from the lead byte, every
    // following byte 10xxxxxx, and no overlong or surrogate forms.
    const std::size_t length = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? (b <= 0xEF ? 3 : 0) : b >= 0xC2 ? 2 : 0;
    if (length == 0 || k + length > s.size()) return escape_byte(b);
    std::uint32_t cp = b & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(k + i) & 0xC0) != 0x80) return escape_byte(b);
        cp = (cp << 6) | (byte(k + i) & 0x3F);
    }
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return escape_byte(b);
    // C1 controls, the Unicode line and paragraph separators and the marks
    // that reorder text on the line: each would make the message lie.
    const bool hidden = (cp >= 0x80 && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 || (cp >= 0x202A && cp <= 0x202E) ||
                        (cp >= 0x2066 && cp <= 0x2069);
    if (hidden) {
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(cp >> shift) & 0xF];
        k += length;
        return 6;
    }
    out.append(s.substr(k, length));
    k += length;
    return 1;
}

}  // namespace

std::string one_line_value(std::string_view value) {
    std::string out;
    std::size_t shown = 0;
    for (std::size_t k = 0; k < value.size();) {
        std::string piece;
        std::size_t next = k;
        const std::size_t width = show_next(value, next, piece);
        if (shown + width > kQuotedValueCharacters) {
            out += "…";
            break;
        }
        out += piece;
        shown += width;
        k = next;
    }
    return out;
}

}  // namespace diathlasi
