#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/automation/Dump.h"
#include "platform/log/Log.h"
#include "tests/platform/audio/AudioTestKit.h"

using namespace engine;
using audio_test::Level;
using audio_test::Tone;

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr int kPerFrame = Mixer::kRate / 60;  // output samples a frame

class AudioSourceTest : public audio_test::AudioFixture {
 protected:
  AudioSource* NewSource(const std::string& name = "Speaker", Object* parent = nullptr) {
    return W().Create(name, parent)->AddComponent<AudioSource>();
  }
  // Frames until the source stops playing (at most `limit`).
  int FramesWhilePlaying(AudioSource* s, int limit = 1000) {
    int n = 0;
    while (s->IsPlaying() && n < limit) {
      Frames(1);
      ++n;
    }
    return n;
  }
};
}  // namespace

// A clip plays for its length divided by its pitch, both in what the source
// reports and in what the mixer outputs.
TEST_F(AudioSourceTest, AClipEndsAfterItsLengthOverItsPitch) {
  struct Case {
    float pitch;
    int frames;  // at 60 frames a second, for a 0.5 s clip
  };
  const Case cases[] = {{1, 30}, {2, 15}, {0.5f, 60}, {3, 10}};
  auto clip = Level("level", 0.5f, 0.5f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pitch);
    AudioSource* s = NewSource();
    s->pitch = c.pitch;
    s->Play(clip);
    Frames(1);
    TakeLeft();
    int frames = FramesWhilePlaying(s);
    EXPECT_NEAR(frames, c.frames, 1);
    EXPECT_EQ(s->Time(), 0);
    Frames(2);
    // Every playing sample is at the clip's level; the count is the time heard.
    int heard = CountAbove(TakeLeft(), 0.4f) + kPerFrame;
    EXPECT_NEAR(heard, Mixer::kRate * 0.5 / c.pitch, kPerFrame + 2);
    Destroy(s->object());
    Frames(1);
  }
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopOnlyWithTheirSource) {
  auto clip = Level("clink", 0.5f, 0.25f);
  AudioSource* s = NewSource();
  s->PlayOneShot(clip);
  Frames(5);
  s->PlayOneShot(clip);
  Frames(1);
  EXPECT_EQ(s->OneShotCount(), 2);
  EXPECT_FALSE(s->IsPlaying());  // one-shots are not the source's clip
  auto playing = Audio::Playing();
  ASSERT_EQ(playing.size(), 2u);
  EXPECT_TRUE(playing[0].oneShot && playing[1].oneShot);
  EXPECT_GT(playing[0].time, playing[1].time);
  TakeLeft();
  Frames(3);
  auto both = TakeLeft();
  EXPECT_NEAR(both[both.size() / 2], 0.5f, 0.01f);  // the two levels add up

  // The first ends on its own while the second goes on.
  Frames(22);
  EXPECT_EQ(s->OneShotCount(), 1);
  // Playing the clip does not cut the one-shots; Stop ends them all.
  s->Play(clip);
  Frames(1);
  EXPECT_EQ(s->OneShotCount(), 1);
  s->Stop();
  EXPECT_EQ(s->OneShotCount(), 0);
  EXPECT_FALSE(s->IsPlaying());
  Frames(2);
  TakeLeft();
  Frames(1);
  EXPECT_EQ(CountAbove(TakeLeft(), 1e-6f), 0);
  EXPECT_TRUE(Audio::Playing().empty());
}

TEST_F(AudioSourceTest, ALoopingClipKeepsPlayingAndWrapsItsTime) {
  auto clip = Level("hum", 0.2f, 0.3f);
  AudioSource* s = NewSource();
  s->loop = true;
  s->Play(clip);
  Frames(64);  // 63 frames of time: past five lengths
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_NEAR(s->Time(), std::fmod(63 / 60.0, 0.2), 1e-4);
  TakeLeft();
  Frames(30);
  EXPECT_EQ(CountAbove(TakeLeft(), 0.29f), 30 * kPerFrame);  // no gap at the seams
  // Turning loop off lets the current pass end.
  s->loop = false;
  EXPECT_LE(FramesWhilePlaying(s), 13);
}

TEST_F(AudioSourceTest, PauseKeepsTheTimeAndResumeGoesOnFromThere) {
  auto clip = Level("music", 1.f, 0.5f);
  AudioSource* s = NewSource();
  s->Play(clip);
  s->PlayOneShot(clip);
  Frames(21);
  float t = s->Time();
  EXPECT_NEAR(t, 20 / 60.f, 1e-4);
  s->Pause();
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_TRUE(s->IsPaused());
  Frames(2);
  TakeLeft();
  Frames(40);
  EXPECT_FLOAT_EQ(s->Time(), t);
  EXPECT_EQ(CountAbove(TakeLeft(), 1e-6f), 0);
  EXPECT_TRUE(Audio::Playing().empty());
  EXPECT_EQ(s->OneShotCount(), 1);  // paused, not ended
  s->Resume();
  Frames(1);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_GT(CountAbove(TakeLeft(), 0.9f), 0);  // both voices back
  // Together with the time before the pause the clip plays its whole second.
  EXPECT_NEAR(1 + FramesWhilePlaying(s) + 20, 60, 1);
}

TEST_F(AudioSourceTest, SetTimeJumpsWithinTheClip) {
  auto clip = Level("music", 1.f, 0.5f);
  AudioSource* s = NewSource();
  s->Play(clip);
  Frames(2);
  s->SetTime(0.75f);
  EXPECT_FLOAT_EQ(s->Time(), 0.75f);
  EXPECT_NEAR(FramesWhilePlaying(s), 15, 1);
  EXPECT_LE(Audio::BusyVoices(), 2);
}

// Ramps of volume and pitch in small steps every frame, and changes of the
// master volume and mute, never make a jump in the mixed output.
TEST_F(AudioSourceTest, RampsAndSwitchesDoNotClick) {
  // A steady level shows any gain step as a jump; a slow sine shows any jump in position.
  auto flat = Level("flat", 3.f, 0.5f);
  auto sine = Tone("sine", 3.f, [](double t) { return 0.8f * static_cast<float>(std::sin(2 * kPi * 50 * t)); });
  struct Case {
    const char* name;
    std::shared_ptr<AudioClip> clip;
    std::function<void(AudioSource*, int frame)> change;
    float largestStep;
  };
  const Case cases[] = {
      {"volume down and up", flat,
       [](AudioSource* s, int f) { s->volume = f < 30 ? 1 - f / 30.f : (f - 30) / 30.f; }, 0.5f / 240 + 1e-4f},
      {"volume in coarse steps", flat, [](AudioSource* s, int f) { s->volume = (f / 10) % 2 ? 0.2f : 1.f; },
       0.5f / 240 + 1e-4f},
      {"pitch 1 to 3 and down to 0.1", sine,
       [](AudioSource* s, int f) { s->pitch = f < 30 ? 1 + f / 15.f : std::max(0.1f, 3 - (f - 30) / 10.f); },
       // the steepest slope of the sine at pitch 3
       static_cast<float>(2 * kPi * 150 / Mixer::kRate * 0.8) * 1.1f},
      {"master volume", flat, [](AudioSource*, int f) { Audio::SetMasterVolume(f % 20 < 10 ? 1.f : 0.3f); },
       0.5f / 240 + 1e-4f},
      {"mute", flat, [](AudioSource*, int f) { Audio::SetMuted(f % 16 >= 8); }, 0.5f / 240 + 1e-4f},
      {"pause and resume", flat,
       [](AudioSource* s, int f) {
         if (f % 12 == 0) s->Pause();
         if (f % 12 == 6) s->Resume();
       },
       0.5f / 240 + 1e-4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioSource* s = NewSource();
    s->Play(c.clip);
    Frames(1);
    TakeLeft();
    for (int f = 0; f < 60; ++f) {
      c.change(s, f);
      Frames(1);
    }
    s->Stop();
    Frames(2);
    auto out = TakeLeft();
    out.erase(out.begin(), out.begin() + 1);
    EXPECT_LE(LargestStep(out), c.largestStep);
    EXPECT_GT(CountAbove(out, 0.1f), 0);
    Audio::SetMasterVolume(1);
    Audio::SetMuted(false);
    Destroy(s->object());
    Frames(1);
  }
}

// However many sources play at full scale, the output stays inside -1..1 and
// keeps rising with the input instead of clipping flat.
TEST_F(AudioSourceTest, TheMixNeverClips) {
  auto loud = Tone("loud", 1.f, [](double t) { return static_cast<float>(std::sin(2 * kPi * 200 * t)); });
  for (int i = 0; i < 32; ++i) NewSource("S" + std::to_string(i))->Play(loud);
  Frames(10);
  auto out = TakeLeft();
  float peak = 0;
  for (float x : out) peak = std::max(peak, std::fabs(x));
  EXPECT_LT(peak, 1.f);
  EXPECT_GT(peak, 0.95f);
  float last = -1;
  for (float x = -40; x <= 40; x += 0.01f) {
    float y = Mixer::Limit(x);
    ASSERT_GE(y, last) << x;
    ASSERT_LT(std::fabs(y), 1.f) << x;
    last = y;
  }
  EXPECT_FLOAT_EQ(Mixer::Limit(0.5f), 0.5f);
  EXPECT_NEAR(Mixer::Limit(Mixer::kKnee + 1e-4f) - Mixer::Limit(Mixer::kKnee - 1e-4f), 2e-4f, 1e-5f);
}

// Destroying or deactivating the owner, or disabling the source, silences all it plays.
TEST_F(AudioSourceTest, TheSoundEndsWithItsOwner) {
  auto clip = Level("engine", 2.f, 0.5f);
  struct Case {
    const char* name;
    std::function<void(AudioSource*, Object* parent)> end;
  };
  const Case cases[] = {
      {"object destroyed", [](AudioSource* s, Object*) { Destroy(s->object()); }},
      {"parent destroyed", [](AudioSource*, Object* p) { Destroy(p); }},
      {"parent deactivated", [](AudioSource*, Object* p) { p->SetActive(false); }},
      {"source disabled", [](AudioSource* s, Object*) { s->SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object* parent = W().Create("Car");
    Ref<Object> alive(parent);  // the case may destroy it
    AudioSource* s = NewSource("Engine", parent);
    s->loop = true;
    s->Play(clip);
    s->PlayOneShot(clip);
    Frames(3);
    ASSERT_EQ(Audio::Playing().size(), 2u);
    EXPECT_EQ(Audio::Playing()[0].source, "Car/Engine");
    c.end(s, parent);
    Frames(2);
    EXPECT_TRUE(Audio::Playing().empty());
    TakeLeft();
    Frames(1);
    EXPECT_EQ(CountAbove(TakeLeft(), 1e-6f), 0);
    EXPECT_EQ(Audio::BusyVoices(), 0);
    if (Object* p = alive.Get()) Destroy(p);
    Frames(1);
  }
}

TEST_F(AudioSourceTest, InactiveSourcesAndMissingClipsWarnAndPlayNothing) {
  auto clip = Level("x", 0.5f, 0.5f);
  AudioSource* s = NewSource();
  Log::Capture log;
  s->Play();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no clip"));
  s->object()->SetActive(false);
  s->Play(clip);
  s->PlayOneShot(clip);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "inactive audio source"));
  Frames(1);
  EXPECT_TRUE(Audio::Playing().empty());
  // playOnAwake starts the clip when the source becomes active again.
  s->playOnAwake = true;
  s->object()->SetActive(true);
  EXPECT_TRUE(s->IsPlaying());
}

// The debug list and the dump say what plays: clip, volume, pitch and time.
TEST_F(AudioSourceTest, WhatPlaysIsListedAndDumped) {
  auto music = Level("menu", 4.f, 0.2f);
  AudioSource* s = NewSource("Music");
  s->volume = 0.6f;
  s->pitch = 1.5f;
  s->loop = true;
  s->Play(music);
  Frames(11);
  Audio::SetMuted(true);
  Json dump = Dump::Make()["audio"];
  ASSERT_EQ(dump["playing"].size(), 1u);
  Json p = dump["playing"][0];
  EXPECT_EQ(p["source"], "Music");
  EXPECT_EQ(p["clip"], "menu");
  EXPECT_FLOAT_EQ(p["volume"].get<float>(), 0.6f);
  EXPECT_FLOAT_EQ(p["pitch"].get<float>(), 1.5f);
  EXPECT_NEAR(p["time"].get<float>(), 10 / 60.0 * 1.5, 1e-4);
  EXPECT_EQ(p["loop"], true);
  EXPECT_EQ(p["audible"], false);
  EXPECT_EQ(dump["muted"], true);
  // Out-of-range values are held to their limits.
  s->volume = 7;
  s->pitch = 0;
  EXPECT_FLOAT_EQ(Audio::Playing()[0].volume, 1.f);
  EXPECT_FLOAT_EQ(Audio::Playing()[0].pitch, AudioSource::kMinPitch);
}
