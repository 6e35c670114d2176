#pragma once
#include <filesystem>
#include <string>

namespace pello::test {

// The limits every generated clip stays within so that nothing startles a
// child and nothing is too faint to hear (see docs/sounds.md).
struct LevelBand {
  double minSeconds;
  double maxSeconds;
  double maxPeakDb;
  double minRmsDb;
  double maxRmsDb;
};

class ClipCheck {
 public:
  static constexpr LevelBand kSpeech{0.05, 20.0, -1.0, -30.0, -12.0};
  static constexpr LevelBand kVoice{0.05, 3.0, -1.0, -30.0, -12.0};
  static constexpr LevelBand kEffect{0.05, 20.0, -1.0, -42.0, -12.0};
  static constexpr LevelBand kMusic{1.0, 120.0, -1.0, -30.0, -12.0};

  // Empty when the clip at `path` decodes as 48 kHz mono (the mixer rate) and lies
  // within `band`; otherwise what is wrong, naming the file.
  static std::string Problem(const std::filesystem::path& path, const LevelBand& band);
};

}  // namespace pello::test
