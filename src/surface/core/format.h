#pragma once

#include <string>

namespace diathlasi {

// Formats a number with the pattern "0" (whole number) or "0.00" (two
// decimals; any count of zeros after the point works alike). Halves round
// away from zero (0.5 gives "1", -2.5 gives "-3"), judged on the number's
// first 15 significant digits so that 2.675 gives "2.68" as a person expects.
// The decimal mark is a point; a result that rounds to zero has no sign.
std::string format_number(double value, const std::string& pattern);

}  // namespace diathlasi
