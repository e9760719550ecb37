#pragma once
// The facts of the lesson's rays, for the table beside the plot and for the
// JSON export: for every ray since the last simulation start, in launch
// order, what physics::ray_facts works out exactly from its circle (not from
// the tracer's steps).

#include <optional>
#include <string>
#include <vector>

#include "model/physics.h"
#include "model/simulation_state.h"

namespace diathlasi {

// The facts of a ray launched at `degrees` in the run that left `state`:
// its gradient and its source.
physics::RayFacts lesson_ray_fact(const SimulationState& state, double degrees);

// One entry for each angle in state.rays_degrees.
std::vector<physics::RayFacts> lesson_ray_facts(const SimulationState& state);

// Where each of the lesson's rays comes back to the surface when traced
// through thin layers of `thickness` (layered_exit_x), one entry per ray, or
// nothing without layers: while the layers are shown, the facts show both
// exits.
using LayeredExits = std::optional<std::vector<std::optional<double>>>;
LayeredExits lesson_layered_exits(const SimulationState& state, std::optional<double> thickness);

// The facts as a member of the export's top-level JSON object:
//   "ray_facts": [{"angle": -30, "exit_x": ..., "exit_distance": ...,
//                  "deepest_y": ..., "travel_time": ..., "p": ...,
//                  "layered_exit_x": ...}, ...]
// "layered_exit_x" only with `layered` (one entry per fact). Numbers in
// double precision, each in the shortest form that reads back to the same
// value; null where the ray has no such figure (it does not come back, or
// goes down for good).
std::string ray_facts_json_member(const std::vector<physics::RayFacts>& facts, const LayeredExits& layered = {});
// The list alone, as the member holds it.
std::string ray_facts_json_array(const std::vector<physics::RayFacts>& facts, const LayeredExits& layered = {});

}  // namespace diathlasi
