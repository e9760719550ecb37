#include "model/wave_model.h"

namespace diathlasi {

// Not built yet.
double WaveModel::arc_parameter(double, double, double, double, double) { return 0; }
double WaveModel::arc_depth_plus(double, double, double y_prev) const { return y_prev; }
double WaveModel::arc_depth_minus(double, double, double y_prev) const { return y_prev; }

}  // namespace diathlasi
