#pragma once

#include <string>

#include "surface/core/picture.h"

namespace diathlasi {

// The picture as data: its scale and its operations in drawing order, with
// every coordinate in the shortest form that reads back to the same
// single-precision value.
std::string picture_to_json(const Picture& picture);

}  // namespace diathlasi
