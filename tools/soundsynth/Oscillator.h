#pragma once
#include <cstdint>

#include "tools/soundsynth/Rng.h"

namespace soundsynth {

// One waveform with its own phase. Square and saw use a small correction at
// their jumps so high notes do not fizz with aliasing.
class Oscillator {
 public:
  enum class Wave { Sine, Square, Triangle, Saw, Noise };

  Oscillator(Wave wave, std::uint32_t seed, double duty = 0.5);
  // Advances by one sample at `frequency` and returns the sample; `phaseOffset`
  // (in cycles) bends the phase for frequency modulation.
  double Next(double frequency, double sampleRate, double phaseOffset = 0.0);

 private:
  Wave _wave;
  Rng _rng;
  double _duty;
  double _phase = 0.0;
};

}  // namespace soundsynth
