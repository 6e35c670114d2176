#pragma once
// Converts decoded audio to the mixer rate once, at load. Four-point cubic
// (Catmull-Rom) interpolation; going down in rate first removes what the
// lower rate cannot carry with a windowed-sinc low-pass, so nothing aliases.
#include <cstdint>
#include <vector>

namespace engine {

class Resampler {
 public:
  // How many frames Convert makes of `frames` input frames.
  static int64_t OutputFrames(int64_t frames, int fromRate, int toRate);
  static std::vector<float> Convert(const std::vector<float>& interleaved, int channels, int fromRate, int toRate);
};

}  // namespace engine
