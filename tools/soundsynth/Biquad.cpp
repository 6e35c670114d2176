/*
 * Filters a signal one sample at a time: Tune turns the cutoff into coefficients, and Process
 * applies them to the last two inputs and outputs.
 */
#include "tools/soundsynth/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundsynth {

Biquad::Biquad(Type type, double q) : _type(type), _q(q) {}

void Biquad::Tune(double cutoff, double sampleRate) {
  // Keeps the cutoff above zero and below half the sample rate.
  cutoff = std::clamp(cutoff, 10.0, sampleRate * 0.45);
  const double w = 2.0 * std::numbers::pi * cutoff / sampleRate;
  const double alpha = std::sin(w) / (2.0 * _q);
  const double c = std::cos(w);
  double b0 = 0, b1 = 0, b2 = 0;
  switch (_type) {
    case Type::LowPass: b0 = (1 - c) / 2; b1 = 1 - c; b2 = (1 - c) / 2; break;
    case Type::HighPass: b0 = (1 + c) / 2; b1 = -(1 + c); b2 = (1 + c) / 2; break;
    case Type::BandPass: b0 = alpha; b1 = 0; b2 = -alpha; break;
  }
  const double a0 = 1 + alpha;
  // Dividing by a0 here saves Process a division per sample.
  _b0 = b0 / a0;
  _b1 = b1 / a0;
  _b2 = b2 / a0;
  _a1 = -2 * c / a0;
  _a2 = (1 - alpha) / a0;
}

double Biquad::Process(double x) {
  const double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
  // Older values move first, or they would be overwritten.
  _x2 = _x1;
  _x1 = x;
  _y2 = _y1;
  _y1 = y;
  return y;
}

}  // namespace soundsynth
