#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "surface/core/picture.h"

namespace diathlasi {

// Takes the next piece of the text; false stops the writing (the output
// failed and the rest would be lost anyway).
using JsonSink = std::function<bool(std::string_view)>;

// The picture as data: its scale and its operations in drawing order, with
// every coordinate in the shortest form that reads back to the same
// single-precision value. Handed to `sink` in pieces of a few tens of
// kilobytes as it is produced, so that a picture of thousands of rays never
// needs its whole text in memory. False when the sink stopped it.
bool write_picture_json(const Picture& picture, const JsonSink& sink);

// The same text, whole.
std::string picture_to_json(const Picture& picture);

}  // namespace diathlasi
