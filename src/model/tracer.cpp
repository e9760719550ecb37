#include "model/wave_model.h"

namespace diathlasi {

// Not built yet.
void WaveModel::trace_ray(double, double, double) {}

}  // namespace diathlasi
