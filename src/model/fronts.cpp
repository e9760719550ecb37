#include "model/wave_model.h"

namespace diathlasi {

// Not built yet.
void WaveModel::join_fronts(bool /*after_march*/) {}

// Not built yet.
void WaveModel::redraw_plot() {}

}  // namespace diathlasi
