#pragma once
// Sounds made in code and an ear on the mixed output, for the audio tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "tests/support/EngineFixture.h"

namespace audio_test {

// A RIFF WAVE file in memory; `value(frame, channel)` gives samples in -1..1.
std::vector<unsigned char> MakeWav(int channels, int rate, int bits, int frames,
                                   const std::function<float(int, int)>& value);

// A mono clip at the mixer rate.
std::shared_ptr<engine::AudioClip> Tone(const std::string& name, float seconds,
                                        const std::function<float(double seconds)>& value);
std::shared_ptr<engine::AudioClip> Level(const std::string& name, float seconds, float level);

// An engine per test that keeps the mixed output of every frame.
class AudioFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Left channel of the output mixed since the last call (or since SetUp).
  std::vector<float> TakeLeft();
  // The largest change from one output sample to the next.
  static float LargestStep(const std::vector<float>& s);
  static int CountAbove(const std::vector<float>& s, float threshold);
  std::vector<float> mixed;  // interleaved stereo
};

}  // namespace audio_test
