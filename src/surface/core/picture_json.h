#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "surface/core/picture_view.h"

namespace diathlasi {

// Takes the next piece of the text; false stops the writing (the output
// failed and the rest would be lost anyway).
using JsonSink = std::function<bool(std::string_view)>;

// The picture (or several composed as one view) as data: its scale and its operations in drawing order, with
// every coordinate in the shortest form that reads back to the same
// single-precision value. Handed to `sink` in pieces of a few tens of
// kilobytes as it is produced, so that a picture of thousands of rays never
// needs its whole text in memory. False when the sink stopped it.
//
// `extra_members`, when not empty, is written into the top-level object after
// the operations, as it is: one or more members already in JSON form
// (`"name": value, ...`), for figures that go with the picture but are not
// drawn in it. Without them the text is the picture's alone.
bool write_picture_json(const PictureView& picture, const JsonSink& sink, std::string_view extra_members = {});

// The same text, whole.
std::string picture_to_json(const PictureView& picture, std::string_view extra_members = {});

}  // namespace diathlasi
