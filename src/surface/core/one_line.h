#pragma once
// A name or a value quoted in a one-line message: whatever it holds, the
// message stays one line and shows what was typed, without letting the
// terminal act on it.

#include <cstddef>
#include <string>
#include <string_view>

namespace diathlasi {

// How much of a value a message quotes.
inline constexpr std::size_t kQuotedValueCharacters = 60;

// A value as a one-line message may quote it: line breaks, tabs and other
// control characters escaped (\n, \t, \x1b, \u2028), bytes that are not
// UTF-8 as \xff, and cut to kQuotedValueCharacters characters with "…".
std::string one_line_value(std::string_view value);

}  // namespace diathlasi
