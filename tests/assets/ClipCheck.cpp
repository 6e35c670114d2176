/*
 * Measures one sound clip against a band of limits and describes the first problem it meets, going
 * from loading through format, length and peak to RMS level.
 */
#include "tests/assets/ClipCheck.h"

#include <sstream>

#include "tests/assets/WavClip.h"

namespace pello::test {

// The limits themselves are allowed: under kVoice a clip of exactly 3.0 s passes.
std::string ClipCheck::Problem(const std::filesystem::path& path, const LevelBand& band) {
  WavClip clip;
  std::string error;
  if (!clip.Load(path, error)) return error;
  std::ostringstream out;
  if (clip.sampleRate != 48000 || clip.channels != 1) {
    out << path.string() << ": " << clip.sampleRate << " Hz, " << clip.channels << " channels";
  } else if (clip.Seconds() < band.minSeconds || clip.Seconds() > band.maxSeconds) {
    out << path.string() << ": lasts " << clip.Seconds() << " s";
  } else if (clip.PeakDb() > band.maxPeakDb) {
    out << path.string() << ": peak " << clip.PeakDb() << " dBFS";
  } else if (clip.RmsDb() < band.minRmsDb || clip.RmsDb() > band.maxRmsDb) {
    out << path.string() << ": RMS " << clip.RmsDb() << " dBFS";
  }
  return out.str();
}

}  // namespace pello::test
