#include "model/lesson_ray_facts.h"

#include "surface/core/number_text.h"

#include <charconv>
#include <cmath>
#include <optional>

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

namespace {

void put_number(std::string& out, std::optional<double> v) {
    // JSON has no infinities or NaN: those read as "no figure" too.
    if (!v || !std::isfinite(*v)) {
        out += "null";
        return;
    }
    append_shortest(out, *v);
}

void put_field(std::string& out, const char* name, std::optional<double> v, bool first = false) {
    if (!first) out += ", ";
    out += '"';
    out += name;
    out += "\": ";
    put_number(out, v);
}

}  // namespace

std::string ray_facts_json_member(const std::vector<physics::RayFacts>& facts) {
    return "\"ray_facts\": " + ray_facts_json_array(facts);
}

std::string ray_facts_json_array(const std::vector<physics::RayFacts>& facts) {
    std::string out = "[";
    bool first = true;
    for (const physics::RayFacts& f : facts) {
        out += first ? "\n  {" : ",\n  {";
        first = false;
        put_field(out, "angle", f.angle, true);
        put_field(out, "exit_x", f.exit_x);
        put_field(out, "exit_distance", f.exit_distance);
        put_field(out, "deepest_y", f.deepest_y);
        put_field(out, "travel_time", f.travel_time);
        put_field(out, "p", f.p);
        out += '}';
    }
    out += first ? "]" : "\n]";
    return out;
}

}  // namespace diathlasi
