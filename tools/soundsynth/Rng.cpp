/*
 * Divides raw 32-bit Mersenne Twister draws by 2^32, so even the largest stays below 1.
 */
#include "tools/soundsynth/Rng.h"

namespace soundsynth {

Rng::Rng(std::uint32_t seed) : _engine(seed) {}

double Rng::Uniform() { return static_cast<double>(_engine()) / 4294967296.0; }

double Rng::Range(double low, double high) { return low + (high - low) * Uniform(); }

}  // namespace soundsynth
