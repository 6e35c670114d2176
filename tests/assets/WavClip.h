#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pello::test {

// A generated clip read into memory as 16-bit samples, with the level figures
// the asset tests check: an Ogg Vorbis file as the game ships it, or a 16-bit
// PCM WAV as the synthesiser writes it.
class WavClip {
 public:
  // Reads `path`; on failure returns false and says why in `error`.
  bool Load(const std::filesystem::path& path, std::string& error);

  double Seconds() const;
  double PeakDb() const;  // dBFS of the largest sample
  double RmsDb() const;   // dBFS of the whole clip
  // Roughness is the second difference |s[i+1] - 2 s[i] + s[i-1]|: small
  // where the wave runs on smoothly, large at a cut. SeamRoughness measures
  // it across the wrap from the last sample to the first (the larger of the
  // two samples either side), MeanRoughness over the inside of the clip.
  double SeamRoughness() const;
  double MeanRoughness() const;

  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  std::vector<std::int16_t> samples;
};

}  // namespace pello::test
