/*
 * Computes each sample from a phase kept in cycles within [0, 1), then advances that phase by
 * frequency / sampleRate. The caller's phase offset shapes the current sample only and never
 * builds up in the stored phase.
 */
#include "tools/soundsynth/Oscillator.h"

#include <cmath>
#include <numbers>

namespace soundsynth {
namespace {

// Polynomial band-limited step: smooths a jump at phase 0 over one sample.
double Blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Wrap(double x) { return x - std::floor(x); }

}  // namespace

Oscillator::Oscillator(Wave wave, std::uint32_t seed, double duty) : _wave(wave), _rng(seed), _duty(duty) {}

double Oscillator::Next(double frequency, double sampleRate, double phaseOffset) {
  const double dt = frequency / sampleRate;
  const double p = Wrap(_phase + phaseOffset);
  double v = 0.0;
  switch (_wave) {
    case Wave::Sine: v = std::sin(2.0 * std::numbers::pi * p); break;
    case Wave::Triangle: v = 1.0 - 4.0 * std::abs(p - 0.5); break;
    case Wave::Saw: v = 2.0 * p - 1.0 - Blep(p, dt); break;
    case Wave::Square:
      // Blep makes each jump pass through 0 halfway. Shifting the phase by the duty brings the
      // falling edge to phase 0, where Blep expects a jump.
      v = (p < _duty ? 1.0 : -1.0) + Blep(p, dt) - Blep(Wrap(p - _duty + 1.0), dt);
      break;
    case Wave::Noise: v = 2.0 * _rng.Uniform() - 1.0; break;
  }
  _phase = Wrap(_phase + dt);
  return v;
}

}  // namespace soundsynth
