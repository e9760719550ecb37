#include "model/wave_model.h"

namespace diathlasi {

// Not built yet.
void WaveModel::march_fronts(const ViewBounds& /*bounds*/) {}

}  // namespace diathlasi
