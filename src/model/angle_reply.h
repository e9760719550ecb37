#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/model_texts.h"

namespace diathlasi {

// Reads a typed launch angle in degrees. Accepts blanks around the number, a
// leading + or - (also the typographic minus sign), a point or a comma as the
// decimal mark and an exponent ("1e2", "2,5E-1"). Returns nothing for any
// other text, for "inf" and "nan", and for a number whose value or radians
// are not finite. A number too close to zero for a double ("1e-400") is 0,
// with its sign.
std::optional<double> parse_angle_degrees(std::string_view reply);

// True when the reply holds nothing but blanks: the same as Cancel.
bool is_blank_reply(std::string_view reply);

// The message shown for a reply that is not an angle, with the reply trimmed
// and, past its first 40 characters, cut short with "…": the notice stays
// small however much was typed or pasted.
std::string angle_reply_error(std::string_view reply, const ModelTexts& texts = {});

}  // namespace diathlasi
