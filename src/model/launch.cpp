#include "model/wave_model.h"

namespace diathlasi {

// Not built yet.
void WaveModel::show_launch_direction(double, double) {}

// Not built yet.
void WaveModel::ask_launch_angle() {}

}  // namespace diathlasi
