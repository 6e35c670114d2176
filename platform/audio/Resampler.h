#pragma once
// Converts decoded audio to the mixer rate once, at load. Four-point cubic
// (Catmull-Rom) interpolation; going down in rate first removes what the
// lower rate cannot carry with a windowed-sinc low-pass, so nothing aliases.
#include <vector>

namespace engine {

class Resampler {
 public:
  static std::vector<float> Convert(const std::vector<float>& interleaved, int channels, int fromRate, int toRate);
};

}  // namespace engine
