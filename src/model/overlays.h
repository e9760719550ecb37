#pragma once
// Overlays that put the exact physics beside the step-by-step march. Each
// draws into a layer of its own and never touches the lesson's layers.

#include <cmath>
#include <string>
#include <vector>

#include "model/limits.h"
#include "surface/core/plot_surface.h"

namespace diathlasi {

inline constexpr Rgb kExactFrontColor{190, 0, 140};
inline constexpr Rgb kLayeredRayColor{230, 110, 0};
// The thin layers are shaded from the slowest one drawn to the fastest.
inline constexpr Rgb kSlowLayerColor{200, 232, 185};
inline constexpr Rgb kFastLayerColor{60, 125, 50};

// The exact wavefronts at the times of steps 1..last_step, clipped to the
// medium (y <= 0), each labelled like the march's fronts, at its lowest
// point. k is the gradient.
// With `px_per_unit` (pixels per plot unit where the picture is shown), each
// circle gets as many segments as keep a chord within a quarter of a pixel of
// its arc, and segments that lie wholly outside `left`..`right`, down to
// `bottom`, are left out: a large front is mostly off the view.
void draw_exact_fronts(PlotSurface& plot, double k, double xs, double ys, int last_step, const std::string& step_label,
                       double px_per_unit = 0, double left = -INFINITY, double right = INFINITY,
                       double bottom = -INFINITY);

// The medium as horizontal layers of `thickness`, stacked down from the
// surface to `bottom` across `left`..`right`, each shaded by its own speed
// (the speed at its middle): the faster, the darker.
void draw_medium_layers(PlotSurface& plot, double k, double thickness, double left, double right, double bottom);

// Each ray traced through those layers, as a polyline beside its smooth arc.
// `reach` and `depth` bound the tracing box around the source. Corners closer
// than `min_step` to the last one drawn are passed over (the polyline of the
// finest layers has far more of them than a screen has pixels); the first
// and the last are always drawn.
void draw_layered_rays(PlotSurface& plot, double k, double xs, double ys, const std::vector<double>& angles_degrees,
                       double thickness, double reach, double depth, double min_step = 0);

// More layers than this are drawn as this many: each would be thinner than a pixel.
inline constexpr int kMostLayersDrawn = 4000;

}  // namespace diathlasi
