#pragma once
// Decoded audio before it becomes a clip: interleaved float samples in -1..1.
#include <cstdint>
#include <vector>

namespace engine {

struct PcmBuffer {
  std::vector<float> samples;  // interleaved, channels per frame
  int channels = 0;
  int rate = 0;
  int64_t Frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
};

}  // namespace engine
