#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/asset/Assets.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/log/Log.h"
#include "tests/platform/audio/AudioTestKit.h"

using namespace engine;
using audio_test::MakeWav;
namespace fs = std::filesystem;

namespace {
constexpr double kPi = 3.14159265358979323846;

// Upward zero crossings per second of one channel: the frequency of a sine.
double Frequency(const AudioClip& c, int channel) {
  // The count is whole cycles, so the result is coarse: one crossing more or less shifts it by 1 /
  // length. That is 2 Hz for a 0.5 s clip and 4 Hz for a 0.25 s clip, which is why the callers
  // allow 4 and 5 Hz.
  int crossings = 0;
  const auto& s = c.Samples();
  for (int64_t i = 1; i < c.Frames(); ++i)
    if (s[(i - 1) * c.Channels() + channel] < 0 && s[i * c.Channels() + channel] >= 0) ++crossings;
  return crossings / c.Length();
}

float Peak(const AudioClip& c) {
  int p = 0;
  for (int16_t s : c.Samples()) p = std::max(p, std::abs(static_cast<int>(s)));
  return static_cast<float>(p) / 32767.f;
}

fs::path TempDir(const std::string& name) {
  // The process id keeps test runs that happen at the same time out of each other's folders.
  fs::path d = fs::temp_directory_path() / ("pello-audio-" + name + "-" + std::to_string(::getpid()));
  fs::create_directories(d);
  return d;
}

void WriteFile(const fs::path& p, const std::vector<unsigned char>& bytes) {
  // An output stream does not create missing folders, so nested paths such as Narrations/en need
  // this first.
  fs::create_directories(p.parent_path());
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file can be read right after.
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                           static_cast<std::streamsize>(bytes.size()));
}

std::vector<unsigned char> ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const fs::path kData = fs::path(PELLO_SOURCE_DIR) / "tests/platform/audio/data";
}  // namespace

// Every common layout decodes to the same sound at the mixer rate: the same
// length, the same pitch (the resampler must not shift it) and the same level.
TEST(AudioClip, WavLayoutsDecodeToTheSameSoundAtTheMixerRate) {
  struct Case {
    int channels, rate, bits;
  };
  const Case cases[] = {{1, 8000, 8},   {2, 8000, 16},  {1, 11025, 16}, {2, 22050, 8},
                        {1, 44100, 16}, {2, 44100, 16}, {1, 48000, 16}, {2, 96000, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.channels) + " ch, " + std::to_string(c.rate) + " Hz, " + std::to_string(c.bits) + " bit");
    int frames = c.rate / 2;  // 0.5 s
    // 440 Hz on the left, 660 Hz on the right, at half scale.
    auto bytes = MakeWav(c.channels, c.rate, c.bits, frames, [&](int f, int ch) {
      return 0.5f * static_cast<float>(std::sin(2 * kPi * (ch ? 660 : 440) * f / c.rate));
    });
    std::string error;
    auto clip = AudioClip::FromBytes(bytes.data(), bytes.size(), "tone", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Name(), "tone");
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->Rate(), Mixer::kRate);
    EXPECT_EQ(clip->SourceRate(), c.rate);
    // Resampling may round the length, so one frame at the source rate is allowed: 0.125 ms at
    // 8000 Hz.
    EXPECT_NEAR(clip->Length(), 0.5, 1.0 / c.rate);
    EXPECT_NEAR(Frequency(*clip, 0), 440, 4);
    // A mono clip has no channel 1; asking for it would read the neighbouring frame and run past
    // the end at the last one.
    if (c.channels == 2) {
      EXPECT_NEAR(Frequency(*clip, 1), 660, 4);
    }
    // One 8-bit step is about 0.008 of full scale, so those layouts get the wider tolerance.
    EXPECT_NEAR(Peak(*clip), 0.5, c.bits == 8 ? 0.02 : 0.01);
  }
}

TEST(AudioClip, OggVorbisDecodesMonoAndStereo) {
  struct Case {
    const char* file;
    int channels, sourceRate;
    double seconds, frequency;
  };
  const Case cases[] = {{"tone_stereo_44100.ogg", 2, 44100, 0.5, 440}, {"tone_mono_22050.ogg", 1, 22050, 0.25, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string error;
    auto clip = AudioClip::FromFile(kData / c.file, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Name(), fs::path(c.file).stem().string());
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->SourceRate(), c.sourceRate);
    EXPECT_NEAR(clip->Length(), c.seconds, 0.002);
    EXPECT_NEAR(Frequency(*clip, 0), c.frequency, 5);
    EXPECT_NEAR(Peak(*clip), 0.5, 0.03);  // made 6 dB below full scale
  }
}

// The asset store finds clips by path without an extension, as narrations are asked for.
TEST(AudioClip, AssetStoreLoadsClipsByPathAndNamesThemAfterTheFile) {
  fs::path root = TempDir("assets");
  WriteFile(root / "Narrations/en/hello.wav", MakeWav(1, 44100, 16, 4410, [](int, int) { return 0.25f; }));
  fs::create_directories(root / "Sounds");
  fs::copy_file(kData / "tone_mono_22050.ogg", root / "Sounds/tone.ogg", fs::copy_options::overwrite_existing);
  // The roots are shared by the whole process. They are restored before the assertions below,
  // because a failing ASSERT returns at once and would leave later tests with the temporary root.
  auto saved = Assets::Roots();
  Assets::SetRoots({root});
  auto narration = Assets::Load<AudioClip>("Narrations/en/hello");
  auto effect = Assets::Load<AudioClip>("Sounds/tone");
  Assets::SetRoots(saved);
  ASSERT_TRUE(narration);
  EXPECT_EQ(narration->Name(), "hello");
  // 4410 frames at 44100 Hz last 0.1 s.
  EXPECT_NEAR(narration->Length(), 0.1, 1e-4);
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->Name(), "tone");
  fs::remove_all(root);
}

// A damaged file is an error line and no clip, never a crash.
TEST(AudioClip, DamagedFilesGiveAnErrorLineAndNoClip) {
  auto wav = MakeWav(2, 22050, 16, 2205, [](int f, int) { return std::sin(f * 0.1f) * 0.5f; });
  auto ogg = ReadFile(kData / "tone_stereo_44100.ogg");
  ASSERT_GT(ogg.size(), 1000u);
  // Takes the file by value, so each case damages its own copy. The patch overwrites in place and
  // never grows the vector, so `at` plus the patch length must stay within the file.
  auto patched = [](std::vector<unsigned char> b, size_t at, std::vector<unsigned char> bytes) {
    std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<long>(at));
    return b;
  };
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
  };
  // The offsets follow the 44-byte header that MakeWav writes: format chunk size at 16, encoding
  // at 20, channels at 22, sample rate at 24, block alignment at 32, bits per sample at 34 and
  // data size at 40. A change to that header must be carried over here.
  const Case cases[] = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o'}},
      {"riff header only", std::vector<unsigned char>(wav.begin(), wav.begin() + 12)},
      {"cut inside the format chunk", std::vector<unsigned char>(wav.begin(), wav.begin() + 30)},
      {"no data chunk", std::vector<unsigned char>(wav.begin(), wav.begin() + 36)},
      {"format chunk longer than the file", patched(wav, 16, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"compressed format", patched(wav, 20, {0x55, 0x00})},
      {"six channels", patched(wav, 22, {6, 0})},
      {"no sample rate", patched(wav, 24, {0, 0, 0, 0})},
      {"12-bit samples", patched(wav, 34, {12, 0})},
      {"block alignment disagrees", patched(wav, 32, {3, 0})},
      {"empty data chunk", patched(std::vector<unsigned char>(wav.begin(), wav.begin() + 44), 40, {0, 0, 0, 0})},
      {"ogg cut after the first page", std::vector<unsigned char>(ogg.begin(), ogg.begin() + 60)},
      {"ogg headers overwritten", patched(ogg, 40, std::vector<unsigned char>(200, 0x5A))},
      {"ogg capture pattern only", {'O', 'g', 'g', 'S'}},
  };
  fs::path root = TempDir("damaged");
  auto saved = Assets::Roots();
  Assets::SetRoots({root});
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new path for each case means no earlier file, under either extension, can be picked up
    // instead.
    std::string path = "Sounds/bad" + std::to_string(i++);
    // The size test comes first because the empty case has no byte to look at. Everything that
    // does not start with 'O', including the plain text, is written as .wav.
    bool isOgg = c.bytes.size() >= 4 && c.bytes[0] == 'O';
    WriteFile(root / (path + (isOgg ? ".ogg" : ".wav")), c.bytes);
    // Created anew for each case, so an error logged for an earlier file cannot satisfy the check.
    Log::Capture log;
    EXPECT_FALSE(Assets::Load<AudioClip>(path));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not read the sound " + path));
  }
  Assets::SetRoots(saved);
  fs::remove_all(root);
}

// A data chunk shorter than its header claims keeps what is there, with a warning.
TEST(AudioClip, TruncatedWavDataKeepsTheSamplesThatArePresent) {
  auto wav = MakeWav(1, 48000, 16, 4800, [](int, int) { return 0.5f; });
  // The header still promises 4800 frames but only 2400 two-byte samples remain after the 44
  // header bytes, so the clip lasts 2400 / 48000 = 0.05 s.
  wav.resize(44 + 2 * 2400);
  std::string error, warning;
  auto clip = AudioClip::FromBytes(wav.data(), wav.size(), "cut", error, &warning);
  ASSERT_TRUE(clip) << error;
  EXPECT_NEAR(clip->Length(), 0.05, 1e-6);
  EXPECT_NE(warning.find("claims"), std::string::npos);
}

// Random damage anywhere in a file never crashes the decoders (a clip may or may not come out).
TEST(AudioClip, RandomlyDamagedFilesNeverCrashTheDecoders) {
  std::vector<std::vector<unsigned char>> originals = {
      MakeWav(2, 44100, 16, 441, [](int f, int) { return std::sin(f * 0.2f) * 0.5f; }),
      MakeWav(1, 8000, 8, 800, [](int f, int) { return std::sin(f * 0.3f) * 0.5f; }),
      ReadFile(kData / "tone_stereo_44100.ogg"), ReadFile(kData / "tone_mono_22050.ogg")};
  std::mt19937 rng(7);
  int decoded = 0, refused = 0;
  for (auto& original : originals) {
    for (int round = 0; round < 150; ++round) {
      auto b = original;
      int hits = 1 + static_cast<int>(rng() % 8);
      for (int h = 0; h < hits; ++h) b[rng() % b.size()] = static_cast<unsigned char>(rng());
      if (round % 5 == 0) b.resize(rng() % b.size());
      std::string error;
      auto clip = AudioClip::FromBytes(b.data(), b.size(), "fuzz", error);
      if (clip) {
        ++decoded;
        // An Ogg body may turn out damaged only when it is decoded: then no samples at all.
        Log::Capture log;
        const size_t n = clip->Samples().size();
        EXPECT_TRUE(n == static_cast<size_t>(clip->Frames() * clip->Channels()) ||
                    (n == 0 && !clip->DecodeError().empty()));
      } else {
        ++refused;
        EXPECT_FALSE(error.empty());
      }
    }
  }
  // Both outcomes must occur, or the damage never reached the parts that matter.
  EXPECT_GT(decoded, 0);
  EXPECT_GT(refused, 0);
}

// The narrations the build renders load by the path the sound manager asks for.
TEST(AudioClip, GeneratedNarrationLoadsByLanguageAndName) {
  Assets::ClearCache();
  auto clip = Assets::Load<AudioClip>("Narrations/en/marbles_instruction");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "marbles_instruction");
  EXPECT_GT(clip->Length(), 0.5f);
  // Rendered at the mixer's rate, so nothing is resampled when it plays.
  EXPECT_EQ(clip->SourceRate(), Mixer::kRate);
  EXPECT_EQ(clip->Channels(), 1);
}
