#pragma once
#include <cstdint>
#include <random>

namespace soundsynth {

// Seeded draws that come out the same on every standard library, so a
// parameter file always renders to the same samples.
class Rng {
 public:
  explicit Rng(std::uint32_t seed);
  double Uniform();                       // [0, 1)
  double Range(double low, double high);  // [low, high)

 private:
  std::mt19937 _engine;
};

}  // namespace soundsynth
