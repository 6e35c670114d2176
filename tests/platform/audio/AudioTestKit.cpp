/*
 * Builds test sounds from functions and records what the mixer outputs. WAV bytes go through the
 * decoder under test, while Tone and Level skip it and make clips directly from samples. The
 * fixture hooks a capture callback into the audio engine on set-up; each mixed block is appended
 * to one buffer, which TakeLeft reads and empties. The static helpers then measure the samples
 * taken.
 */
#include "tests/platform/audio/AudioTestKit.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/audio/Mixer.h"

namespace audio_test {
namespace {
// WAV numbers are little-endian, so the low byte goes first: 0x1234 is stored as 34 12.
void Put16(std::vector<unsigned char>& b, unsigned v) {
  b.push_back(static_cast<unsigned char>(v & 255));
  b.push_back(static_cast<unsigned char>((v >> 8) & 255));
}
void Put32(std::vector<unsigned char>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
}  // namespace

std::vector<unsigned char> MakeWav(int channels, int rate, int bits, int frames,
                                   const std::function<float(int, int)>& value) {
  std::vector<unsigned char> b;
  // Only whole-byte sample sizes work here, and the loop below writes anything other than 8 bits
  // as 16-bit samples. For example, 2205 stereo 16-bit frames take 8820 bytes.
  uint32_t dataBytes = static_cast<uint32_t>(frames * channels * bits / 8);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own 8-byte chunk header: 4 for WAVE, 24 for the format chunk and
  // 8 for the data header make 36.
  Put32(b, 36 + dataBytes);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(b, 16);
  Put16(b, 1);
  Put16(b, static_cast<unsigned>(channels));
  Put32(b, static_cast<uint32_t>(rate));
  Put32(b, static_cast<uint32_t>(rate * channels * bits / 8));
  Put16(b, static_cast<unsigned>(channels * bits / 8));
  Put16(b, static_cast<unsigned>(bits));
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  Put32(b, dataBytes);
  for (int f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c) {
      float v = std::clamp(value(f, c), -1.f, 1.f);
      // 8-bit WAV samples are unsigned around 128, so silence is 128 and 0.5 becomes 192; 16-bit
      // samples are signed.
      if (bits == 8) b.push_back(static_cast<unsigned char>(std::lround(v * 127) + 128));
      else Put16(b, static_cast<unsigned>(static_cast<int16_t>(std::lround(v * 32767))) & 0xFFFF);
    }
  return b;
}

std::shared_ptr<engine::AudioClip> Tone(const std::string& name, float seconds,
                                        const std::function<float(double)>& value) {
  engine::PcmBuffer pcm;
  pcm.channels = 1;
  pcm.rate = engine::Mixer::kRate;
  int frames = static_cast<int>(std::lround(seconds * pcm.rate));
  for (int i = 0; i < frames; ++i) pcm.samples.push_back(value(static_cast<double>(i) / pcm.rate));
  return engine::AudioClip::FromPcm(std::move(pcm), name);
}

std::shared_ptr<engine::AudioClip> Level(const std::string& name, float seconds, float level) {
  return Tone(name, seconds, [level](double) { return level; });
}

void AudioFixture::SetUp() {
  EngineFixture::SetUp();
  engine::Audio::SetMuted(false);
  engine::Audio::SetMasterVolume(1);
  // `frames` counts left and right pairs, so the block holds twice as many floats.
  engine::Audio::SetCapture([this](const float* s, int frames) { mixed.insert(mixed.end(), s, s + 2 * frames); });
}

void AudioFixture::TearDown() {
  // The callback holds a pointer to this fixture, so it has to be removed before the fixture is
  // gone.
  engine::Audio::SetCapture(nullptr);
  EngineFixture::TearDown();
  // Let the mixer finish what the cleared world stopped.
  Frames(2);
  // Mute and master volume outlive the test, so whatever it changed is reset for the next one.
  engine::Audio::SetMuted(false);
  engine::Audio::SetMasterVolume(1);
}

std::vector<float> AudioFixture::TakeLeft() {
  std::vector<float> left;
  for (size_t i = 0; i < mixed.size(); i += 2) left.push_back(mixed[i]);
  mixed.clear();
  return left;
}

float AudioFixture::LargestStep(const std::vector<float>& s) {
  float m = 0;
  // Starting at 1 makes empty and single-sample input return 0.
  for (size_t i = 1; i < s.size(); ++i) m = std::max(m, std::fabs(s[i] - s[i - 1]));
  return m;
}

int AudioFixture::CountAbove(const std::vector<float>& s, float threshold) {
  return static_cast<int>(std::count_if(s.begin(), s.end(), [&](float x) { return std::fabs(x) > threshold; }));
}

}  // namespace audio_test
