#pragma once

namespace soundsynth {

// Second-order filter (the usual audio cookbook forms); the cutoff may be
// moved every sample for sweeps.
class Biquad {
 public:
  enum class Type { LowPass, HighPass, BandPass };

  Biquad(Type type, double q);
  void Tune(double cutoff, double sampleRate);
  double Process(double x);

 private:
  Type _type;
  double _q;
  double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
  double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

}  // namespace soundsynth
