#pragma once
// The one seedable uniform generator of the app.
//   Range(int a, int b)   yields a .. b-1 (b itself never), a when b <= a
//   Range(float a, float b) yields a .. b, both ends included
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  static int Range(int a, int b);
  static float Range(float a, float b);
  static float Value();  // 0..1 inclusive
  static bool Chance(float probability);
  static std::mt19937_64& Engine();
};

}  // namespace engine
