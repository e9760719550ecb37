#pragma once

#include <functional>
#include <string>
#include <vector>

namespace diathlasi {

// Formats a number with the pattern "0" (whole number) or "0.00" (two
// decimals; any count of zeros after the point works alike). Halves round
// away from zero (0.5 gives "1", -2.5 gives "-3"), judged on the number's
// first 15 significant digits so that 2.675 gives "2.68" as a person expects.
// The decimal mark is a point; a result that rounds to zero has no sign.
std::string format_number(double value, const std::string& pattern);

// A line of pieces joined by " · " (a settings line) broken at those joins
// into lines as long as `width` allows by `width_of`; a piece wider than
// that stands on a line of its own. Empty: no lines.
std::vector<std::string> lines_at_separators(const std::string& text, double width,
                                             const std::function<double(const std::string&)>& width_of);

}  // namespace diathlasi
