#pragma once
// The colours the picture is painted in. The lesson draws in its own
// colours and the picture (and its JSON) keeps them; a palette is a mapping
// applied only when painting, by the painter and the SVG writer alike, so
// that the same lesson can be shown for a projector or a grey printer
// without a single operation changing. Plain C++.

#include <optional>
#include <string_view>
#include <vector>

#include "surface/core/picture.h"

namespace diathlasi {

enum class Palette : std::uint8_t {
    Lesson,    // the lesson's own colours, as drawn
    Contrast,  // «Υψηλή αντίθεση»: every mark dark enough to read on a projector and on paper
};

// The colour `color` of the lesson is painted in with `palette`. Colours the
// palette does not know (the foreground, white, the key's frame) stay.
Rgb palette_color(Palette palette, Rgb color);

// "lesson" or "contrast", as the command line, the settings file and the
// page's address name them.
std::string_view palette_name(Palette palette);
std::optional<Palette> palette_named(std::string_view name);

// What the contrast palette is measured by: the grounds marks are drawn on
// and the marks drawn on them, in the lesson's own colours, and the marks
// that share a picture and must be told apart.
struct PaletteGround {
    Rgb ground;
    std::vector<Rgb> marks;
};
std::vector<PaletteGround> palette_grounds();
std::vector<std::vector<Rgb>> palette_mark_groups();

}  // namespace diathlasi
