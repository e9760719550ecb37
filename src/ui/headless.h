#pragma once
// A whole lesson without windows: what Continue does, then the new-angle
// button for each reply, then a zoom change; and writing the picture out.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "model/settings.h"
#include "model/simulation_state.h"
#include "surface/core/plot_surface.h"
#include "ui/command_line.h"

namespace diathlasi {

struct HeadlessLesson {
    Settings settings;
    std::vector<std::string> angles;  // replies to the new-angle prompt, one prompt each
    std::optional<std::int16_t> rezoom;
};

// What the picture of a lesson shows, for its settings line.
struct HeadlessOutcome {
    Settings settings;                 // as they stand at the end
    std::vector<double> rays_degrees;  // the rays drawn, as given
    SimulationState state;             // what the lesson left
};

// Runs the lesson on `surface` with a model of its own; the model's notices
// go to `notices`, a line each.
HeadlessOutcome run_headless_lesson(const HeadlessLesson& lesson, PlotSurface& surface, std::ostream& notices);

// --export and --travel-times: runs the lesson and writes the files, the
// picture with the overlays asked for, as a handout (the scales, the key and
// the settings line) unless --bare. Needs a QGuiApplication.
// Returns the exit status: 0 written, 1 not written (message on `err`).
int run_export(const CommandLine& cl, std::ostream& err);

}  // namespace diathlasi
