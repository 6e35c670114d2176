// A small scene (a looping music track crossfaded into another, two effects)
// played through SDL's disk driver, which writes what a device would play to
// a file, and once more without a device, mixed by the frame. Both outputs
// must be the scene: its length, its loudness, and each other's level over
// time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/asset/Assets.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/routine/Routine.h"
#include "platform/time/Time.h"
#include "tests/platform/audio/AudioTestKit.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
constexpr double kSceneSeconds = 4.0;
constexpr float kMusicVolume = 0.8f;

class CrossfadeScene : public Component {
 public:
  std::shared_ptr<AudioClip> first, second, pop, chime;
  void Start() override { StartRoutine(Run()); }

  Routine Run() {
    auto* effects = World::Get().Create("SourceEffects", object())->AddComponent<AudioSource>();
    auto* music = World::Get().Create("SourceMusic", object())->AddComponent<AudioSource>();
    music->loop = true;
    music->volume = kMusicVolume;
    music->Play(first);
    co_await Wait::Seconds(0.5);
    effects->PlayOneShot(pop);
    co_await Wait::Seconds(0.5);
    effects->PlayOneShot(chime);
    co_await Wait::Seconds(0.5);
    // The outgoing track fades out while the new one fades in over 1.42 s.
    music->object()->name = "SourceMusic_old";
    auto* next = World::Get().Create("SourceMusic", object())->AddComponent<AudioSource>();
    next->loop = true;
    next->volume = 0;
    next->Play(second);
    for (float t = 0; t < 1;) {
      t += Time::DeltaTime() / 1.42f;
      float k = std::min(std::max(t, 0.f), 1.f);
      music->volume = kMusicVolume * (1 - k);
      next->volume = kMusicVolume * k;
      co_await Wait::NextFrame();
    }
    Destroy(music->object());
  }
};

// Root-mean-square level in dBFS of each window of `seconds` (left channel).
std::vector<double> WindowLevels(const std::vector<float>& stereo, double seconds) {
  size_t window = static_cast<size_t>(seconds * Mixer::kRate);
  std::vector<double> out;
  for (size_t start = 0; (start + window) * 2 <= stereo.size(); start += window) {
    double sum = 0;
    for (size_t i = start; i < start + window; ++i) sum += stereo[2 * i] * stereo[2 * i];
    out.push_back(10 * std::log10(sum / window + 1e-12));
  }
  return out;
}

// How many frames `late` lags behind `early` (0 to `most`): where the left
// channels differ least over the first second.
size_t Lag(const std::vector<float>& early, const std::vector<float>& late, size_t most) {
  size_t best = 0;
  double bestSum = 1e300;
  for (size_t lag = 0; lag <= most; ++lag) {
    double sum = 0;
    for (size_t i = 0; i < static_cast<size_t>(Mixer::kRate) && sum < bestSum; i += 7)
      sum += std::fabs(early[2 * i] - late[2 * (i + lag)]);
    if (sum < bestSum) bestSum = sum, best = lag;
  }
  return best;
}

class DiskDriverTest : public audio_test::AudioFixture {
 protected:
  // Plays the scene for kSceneSeconds at 60 frames a second.
  void PlayScene() {
    CrossfadeScene* scene = W().Create("Sound")->AddComponent<CrossfadeScene>();
    scene->first = Assets::Load<AudioClip>("Music/menu");
    scene->second = Assets::Load<AudioClip>("Music/game");
    scene->pop = Assets::Load<AudioClip>("Sounds/pop");
    scene->chime = Assets::Load<AudioClip>("Sounds/chime");
    ASSERT_TRUE(scene->first && scene->second && scene->pop && scene->chime);
    Frames(static_cast<int>(kSceneSeconds * 60));
    auto playing = Audio::Playing();
    ASSERT_EQ(playing.size(), 1u);  // the new track alone
    EXPECT_EQ(playing[0].clip, "game");
    EXPECT_FLOAT_EQ(playing[0].volume, kMusicVolume);
  }
};
}  // namespace

TEST_F(DiskDriverTest, TheDiskDriverWritesTheSceneAsTheFrameMixesIt) {
  PlayScene();
  std::vector<float> offline = mixed;
  Audio::SetCapture(nullptr);
  W().Clear();
  Frames(2);

  // PELLO_AUDIO_OUT may name where the file goes (to listen to it); by default a temporary file.
  const char* given = std::getenv("PELLO_AUDIO_OUT");
  fs::path file = given ? fs::path(given) : fs::temp_directory_path() / ("pello-disk-" + std::to_string(::getpid()) + ".raw");
  fs::remove(file);
  SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
  SDL_setenv("SDL_DISKAUDIOFILE", file.string().c_str(), 1);
  ASSERT_TRUE(Audio::OpenDevice());
  EXPECT_EQ(Audio::Driver(), "disk");
  PlayScene();
  Audio::CloseDevice();
  std::vector<float> disk(fs::file_size(file) / sizeof(float));
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(disk.data()), static_cast<std::streamsize>(disk.size() * sizeof(float)));
  if (!given) fs::remove(file);

  double offlineSeconds = offline.size() / 2.0 / Mixer::kRate;
  double diskSeconds = disk.size() / 2.0 / Mixer::kRate;
  EXPECT_NEAR(offlineSeconds, kSceneSeconds, 0.02);
  // The file ends a buffer or so before the last frame's sound would have.
  EXPECT_NEAR(diskSeconds, kSceneSeconds, 0.15);

  float peak = 0;
  for (float s : disk) peak = std::max(peak, std::fabs(s));
  EXPECT_LT(peak, 1.f);
  EXPECT_GT(peak, 0.1f);
  // The device plays what the frame mixes a buffer later, sample for sample.
  size_t lag = Lag(offline, disk, Mixer::kRate / 10);
  EXPECT_LE(lag, 2048u);
  size_t common = std::min(offline.size(), disk.size() - 2 * lag);
  float worst = 0;
  for (size_t i = 0; i < common; ++i) worst = std::max(worst, std::fabs(offline[i] - disk[i + 2 * lag]));
  EXPECT_LT(worst, 0.01f);  // only ramps cut at other block edges differ

  // Loud enough all through (the music runs through the crossfade), never near full scale.
  auto levels = WindowLevels(offline, 0.25);
  ASSERT_EQ(levels.size(), 16u);
  for (size_t i = 0; i < levels.size(); ++i) {
    SCOPED_TRACE("window " + std::to_string(i));
    EXPECT_GT(levels[i], -45);
    EXPECT_LT(levels[i], -6);
  }
}
