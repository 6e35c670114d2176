/*
 * Draws every number from one shared generator, so a single seed fixes the whole sequence.
 */
#include "platform/random/Random.h"

namespace engine {
namespace {
std::mt19937_64& Gen() {
  // The fixed start value repeats the same sequence in each run until Seed is called.
  static std::mt19937_64 gen(0x5eed);
  return gen;
}
}  // namespace

void Random::Seed(uint64_t seed) { Gen().seed(seed); }
std::mt19937_64& Random::Engine() { return Gen(); }

int Random::Range(int a, int b) {
  if (b <= a) return a;
  std::uniform_int_distribution<int> d(a, b - 1);
  return d(Gen());
}

float Random::Range(float a, float b) {
  if (b <= a) return a;
  // Draw on a grid of 2^24 steps that includes both ends.
  uint64_t r = Gen()() >> 40;  // 24 bits
  // Dividing by 2^24 - 1 lets the largest draw give exactly 1.
  double t = static_cast<double>(r) / static_cast<double>((1u << 24) - 1);
  return static_cast<float>(a + (b - a) * t);
}

float Random::Value() { return Range(0.f, 1.f); }
bool Random::Chance(float probability) { return Value() < probability; }

}  // namespace engine
