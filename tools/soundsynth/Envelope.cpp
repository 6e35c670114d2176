/*
 * Gives a layer's level over time: attack, decay and sustain come from Held, and At adds the
 * release and silence outside the length.
 */
#include "tools/soundsynth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace soundsynth {

Envelope::Envelope(const Shape& shape, double length)
    : _shape(shape), _length(length), _gateEnd(std::max(0.0, length - shape.release)) {}

double Envelope::Held(double t) const {
  // A zero attack or decay skips its branch, so neither is divided by.
  if (t < _shape.attack) return t / _shape.attack;
  const double x = t - _shape.attack;
  if (x < _shape.decay) {
    // Exponential-looking fall that still lands exactly on the sustain level.
    const double k = 5.0;
    const double fall = (1.0 - std::exp(-k * x / _shape.decay)) / (1.0 - std::exp(-k));
    return 1.0 - (1.0 - _shape.sustain) * fall;
  }
  return _shape.sustain;
}

double Envelope::At(double t) const {
  if (t < 0.0 || t >= _length) return 0.0;
  if (t < _gateEnd || _shape.release <= 0.0) return Held(t);
  const double x = 1.0 - (t - _gateEnd) / (_length - _gateEnd);
  // The release starts from the level actually reached, avoiding a jump.
  return Held(_gateEnd) * x * x;
}

}  // namespace soundsynth
