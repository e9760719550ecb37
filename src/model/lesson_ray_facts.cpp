/*
 * Gathers the exact facts of each lesson ray, and the layered exits when layers are on, and writes
 * them as JSON text by hand. lesson_ray_facts and lesson_layered_exits both walk
 * state.rays_degrees in order, so entry n of each belongs to the same ray. ray_facts_json_array
 * joins the two lists by that index, and ray_facts_json_member puts the member name in front.
 */
#include "model/lesson_ray_facts.h"

#include <cmath>
#include <optional>

#include "model/lesson_overlays.h"
#include "surface/core/number_text.h"

namespace diathlasi {

physics::RayFacts lesson_ray_fact(const SimulationState& state, double degrees) {
    // The gradient as the run took it from the settings: a float, widened.
    const double k = static_cast<double>(state.gradient);
    return physics::ray_facts(k, state.source_x, state.source_y, degrees);
}

std::vector<physics::RayFacts> lesson_ray_facts(const SimulationState& state) {
    std::vector<physics::RayFacts> facts;
    facts.reserve(state.rays_degrees.size());
    for (const double degrees : state.rays_degrees) facts.push_back(lesson_ray_fact(state, degrees));
    return facts;
}

LayeredExits lesson_layered_exits(const SimulationState& state, std::optional<double> thickness) {
    // Without layers the result is empty and the JSON leaves out layered_exit_x. A non-positive
    // thickness still gives one null exit per ray, through layered_exit_x.
    if (!thickness) return std::nullopt;
    const double k = static_cast<double>(state.gradient);
    std::vector<std::optional<double>> exits;
    exits.reserve(state.rays_degrees.size());
    for (const double degrees : state.rays_degrees)
        exits.push_back(layered_exit_x(k, state.source_x, state.source_y, degrees, *thickness));
    return exits;
}

namespace {

// Written as a bare number, or as the literal null.
void put_number(std::string& out, std::optional<double> v) {
    // JSON has no infinities or NaN: those read as "no figure" too.
    if (!v || !std::isfinite(*v)) {
        out += "null";
        return;
    }
    append_shortest(out, *v);
}

// Only the first field of an object goes without the leading comma.
void put_field(std::string& out, const char* name, std::optional<double> v, bool first = false) {
    if (!first) out += ", ";
    out += '"';
    out += name;
    out += "\": ";
    put_number(out, v);
}

}  // namespace

std::string ray_facts_json_member(const std::vector<physics::RayFacts>& facts, const LayeredExits& layered) {
    return "\"ray_facts\": " + ray_facts_json_array(facts, layered);
}

std::string ray_facts_json_array(const std::vector<physics::RayFacts>& facts, const LayeredExits& layered) {
    std::string out = "[";
    bool first = true;
    for (std::size_t n = 0; n < facts.size(); ++n) {
        const physics::RayFacts& f = facts[n];
        out += first ? "\n  {" : ",\n  {";
        first = false;
        put_field(out, "angle", f.angle, true);
        put_field(out, "exit_x", f.exit_x);
        put_field(out, "exit_distance", f.exit_distance);
        put_field(out, "deepest_y", f.deepest_y);
        put_field(out, "travel_time", f.travel_time);
        put_field(out, "p", f.p);
        // A layered list shorter than the facts writes null for the rays it lacks.
        if (layered) put_field(out, "layered_exit_x", n < layered->size() ? (*layered)[n] : std::nullopt);
        out += '}';
    }
    // No facts gives "[]"; otherwise the closing bracket goes on its own line.
    out += first ? "]" : "\n]";
    return out;
}

}  // namespace diathlasi
