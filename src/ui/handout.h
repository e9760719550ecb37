#pragma once
// What a saved or exported picture carries besides the lesson, so that a
// handout says what it shows: the scales under the marks, the key to the
// marks and a line with the settings the picture was made with. Pictures
// and PDFs have the key beside or below the drawing and the settings as
// their title (surface/core/sheet.h); the JSON data holds the key and the
// settings in a corner of the picture. In the window the scales stand on
// the plot and the key beside it.

#include <QSize>
#include <string>
#include <vector>

#include "model/settings.h"
#include "surface/core/picture.h"
#include "surface/core/picture_view.h"
#include "surface/core/sheet.h"

namespace diathlasi {

class MainWindow;
class PlotWidget;
class WaveModel;

// "συντελεστής ταχύτητας 0.25 · κλίμακα Χ 1.00 · γωνίες: -30°, 45°", in the
// language of the installed translation: the gradient and the zoom of
// `settings`, and the launch angles of the rays as they were given.
std::string handout_settings_line(const Settings& settings, const std::vector<double>& rays_degrees);

// The parts of a handout.
struct HandoutParts {
    bool axes = true;
    bool legend = true;
};

// `lesson` as a handout of `size` pixels: the scales under its marks and the
// key with `settings_line` over them, each where it is wanted, in the
// language of the installed translation.
Picture handout_picture(const Picture& lesson, QSize size, const std::string& settings_line, HandoutParts parts = {});
// The same as a view over `lesson` and the parts it adds, which it keeps:
// nothing of the lesson is copied.
PictureView handout_view(const PictureView& lesson, QSize size, const std::string& settings_line,
                         HandoutParts parts = {});

// `lesson` as a handout for a sheet: with its scales as the drawing, the key
// to what it shows on a panel of its own and `settings_line` as the title,
// each where `parts` wants it.
Handout handout_sheet(const PictureView& lesson, QSize size, const std::string& settings_line, HandoutParts parts = {});

// Where the palettes of the window and of presentation mode are remembered.
inline constexpr const char* kPaletteKey = "palette";
inline constexpr const char* kPresentationPaletteKey = "presentation_palette";

// Sets the plot's palettes as the settings file remembers them (the
// window's own colours and the contrast palette in presentation mode, when
// it remembers nothing) and remembers every change.
void remember_palette(PlotWidget& plot);

// Puts the scales on the window's plot, the key in its side panel, and
// both with the settings line into what the plot saves and copies.
void show_legend_and_axes(MainWindow& window, PlotWidget& plot, const WaveModel& model);

}  // namespace diathlasi
