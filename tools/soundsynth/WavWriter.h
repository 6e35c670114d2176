#pragma once
#include <filesystem>
#include <vector>

namespace soundsynth {

// Writes 16-bit PCM mono RIFF/WAVE files.
class WavWriter {
 public:
  static void Write(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate);
};

}  // namespace soundsynth
