#pragma once
// The elementary functions of the figures beside the lesson (ray facts,
// exact fronts, travel times, layered rays, the rest of a ray's arc), worked
// out from + - * / and sqrt alone. Those five are rounded the same way by
// every IEEE 754 machine, so the window and the page, whose maths libraries
// round sin, log1p or sinh differently in the last bits, write the same
// figures to the last digit. Each function is within a few units in the last
// place of the exact value over the arguments the lesson gives it.
//
// The march and the tracer keep the standard library's functions: their
// operations are held to the last bit as they are.

namespace diathlasi::portable {

double sin(double x);
double cos(double x);
double tan(double x);
double atan(double x);
double atan2(double y, double x);
double acos(double x);
double exp(double x);
double log(double x);
double log1p(double x);
double sinh(double x);
double hypot(double x, double y);

}  // namespace diathlasi::portable
