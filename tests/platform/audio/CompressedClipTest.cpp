// The generated sounds as the game ships them: Ogg Vorbis, kept compressed
// until they first play, then heard as the synthesiser wrote them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/asset/Assets.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/log/Log.h"
#include "tests/platform/audio/AudioTestKit.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The synthesiser's own WAV output, kept in the build tree beside the generated assets.
const fs::path kWavs = fs::path(PELLO_GENERATED_ASSETS_DIR).parent_path() / "generated-wav";

std::shared_ptr<AudioClip> Reference(const std::string& path) {
  std::string error;
  auto clip = AudioClip::FromFile(kWavs / (path + ".wav"), error);
  EXPECT_TRUE(clip) << error;
  return clip;
}

// Signal to difference, in dB, of `heard` against `scale` x the reference's left channel.
double SnrDb(const std::vector<float>& heard, size_t from, const AudioClip& ref, float scale) {
  const auto& s = ref.Samples();
  double signal = 0, noise = 0;
  const size_t n = std::min(heard.size(), static_cast<size_t>(ref.Frames()));
  for (size_t i = from; i < n; ++i) {
    const double want = scale * s[i * static_cast<size_t>(ref.Channels())] / 32767.0;
    signal += want * want;
    noise += (heard[i] - want) * (heard[i] - want);
  }
  return 10 * std::log10(signal / std::max(noise, 1e-12));
}

class CompressedClipTest : public audio_test::AudioFixture {
 protected:
  void TearDown() override {
    AudioFixture::TearDown();
    Assets::ClearCache();
  }
};

}  // namespace

// A clip loads compressed, keeps its length without decoding, decodes when it
// first plays, and the mixer then outputs the synthesiser's samples (a lossy
// codec: within a signal-to-difference ratio, never shifted or cut short).
TEST_F(CompressedClipTest, AClipDecodedOnFirstPlaySoundsLikeTheSynthesisersWav) {
  // The menu music is long enough to be decoded in the background from its load.
  const char* const paths[] = {"Sounds/pop", "Sounds/chime", "Music/splash", "Music/menu"};
  constexpr float kVolume = 0.5f;  // below the limiter's knee: the output is the clip times the volume
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    Assets::ClearCache();
    auto clip = Assets::Load<AudioClip>(path);
    auto ref = Reference(path);
    ASSERT_TRUE(clip && ref);
    EXPECT_EQ(clip->SourceRate(), Mixer::kRate);  // nothing to resample
    EXPECT_EQ(clip->Frames(), ref->Frames());
    EXPECT_EQ(clip->Channels(), ref->Channels());
    EXPECT_FALSE(clip->Decoded());
    // Held compressed until it plays (a very short effect is mostly the codec's headers).
    EXPECT_LT(clip->HeldBytes() * (clip->Length() > 1 ? 4 : 2), ref->HeldBytes());

    AudioSource* s = W().Create("Speaker")->AddComponent<AudioSource>();
    s->volume = kVolume;
    TakeLeft();
    s->Play(clip);
    EXPECT_TRUE(clip->Decoded());
    EXPECT_EQ(clip->DecodeError(), "");
    EXPECT_EQ(clip->Samples().size(), static_cast<size_t>(clip->Frames() * clip->Channels()));
    Frames(static_cast<int>(std::ceil(clip->Length() * 60)) + 2);
    EXPECT_FALSE(s->IsPlaying());
    const std::vector<float> heard = TakeLeft();
    ASSERT_GE(heard.size(), static_cast<size_t>(ref->Frames()));
    // After the 5 ms fade-in every sample is the reference's within the codec's error.
    EXPECT_GT(SnrDb(heard, Mixer::kGlideFrames, *ref, kVolume), 20.0);
    // Silence after the end: the clip was not cut short nor played on past it.
    float after = 0;
    for (size_t i = static_cast<size_t>(ref->Frames()) + 64; i < heard.size(); ++i) after = std::max(after, std::fabs(heard[i]));
    EXPECT_LT(after, 1e-4f);
    Destroy(s->object());
    Frames(1);
  }
}

// Damage past the headers shows only when the clip is decoded: then an error
// line names the sound, nothing is handed to the mixer, and the source keeps
// its time silently so the game's clock goes on as if it had been heard.
TEST_F(CompressedClipTest, ADamagedOggSaysSoLoudlyWhenItFirstPlays) {
  std::ifstream in(fs::path(PELLO_GENERATED_ASSETS_DIR) / "Music/splash.ogg", std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 20000u);
  for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 400; ++i) bytes[i] ^= 0x5A;
  std::string error;
  auto clip = AudioClip::FromBytes(bytes.data(), bytes.size(), "cracked", error);
  ASSERT_TRUE(clip) << "the headers and the length are intact: " << error;

  AudioSource* s = W().Create("Speaker")->AddComponent<AudioSource>();
  TakeLeft();
  {
    Log::Capture log;
    s->Play(clip);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not decode the sound cracked"));
  }
  EXPECT_NE(clip->DecodeError(), "");
  EXPECT_TRUE(clip->Samples().empty());
  EXPECT_EQ(Audio::BusyVoices(), 0);
  Frames(10);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_NEAR(s->Time(), 9 / 60.f, 1e-3);
  EXPECT_EQ(AudioFixture::CountAbove(TakeLeft(), 0), 0);
  // Played again, it stays silent without another line.
  Log::Capture again;
  s->Play(clip);
  EXPECT_FALSE(again.Contains(LogLevel::Error, "cracked"));
}
