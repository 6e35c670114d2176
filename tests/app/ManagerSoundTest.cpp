/*
 * Plays effects, narrations and music through ManagerSound's static calls, advances frames, and
 * checks what Audio::Playing() reports for the object path of a source. SetUp builds the one
 * manager those calls work on, a profile set to "fr" and French clips in the asset cache. TearDown
 * resets this shared static state so that it does not reach the next test. The last two tests
 * cover CollisionSound, which makes a noise on a hit, and MotorVibration, which pulses its
 * object's scale.
 */
#include <gtest/gtest.h>

#include "app/sound/CollisionSound.h"
#include "app/sound/ManagerSound.h"
#include "app/sound/MotorVibration.h"
#include "platform/asset/Assets.h"
#include "platform/audio/Audio.h"
#include "platform/log/Log.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/random/Random.h"
#include "playerdata/ManagerUser.h"
#include "tests/app/AppFixture.h"
#include "tests/platform/audio/AudioTestKit.h"

using engine::Audio;
using engine::PlayingSound;

namespace {

struct ManagerSoundTest : audio_test::AudioFixture {
  ManagerSound* manager = nullptr;
  // hello and bye have the same names as the French clips put in the cache by SetUp but are
  // separate objects, so comparing pointers tells a translated clip from the one passed in.
  std::shared_ptr<engine::AudioClip> hello = audio_test::Level("hello", 1.f, 0.2f);
  std::shared_ptr<engine::AudioClip> bye = audio_test::Level("bye", 1.f, 0.2f);
  std::shared_ptr<engine::AudioClip> tune = audio_test::Level("tune", 3.f, 0.2f);
  std::shared_ptr<engine::AudioClip> other = audio_test::Level("other", 3.f, 0.2f);

  void SetUp() override {
    AudioFixture::SetUp();
    ManagerSound::MusicMuted = false;
    auto* o = W().Create("ManagerSound");
    // Kept inactive until VolumeMusic is set, so that the manager's start-up code already sees 0.8
    // when it makes the music channel.
    o->SetActive(false);
    manager = o->AddComponent<ManagerSound>();
    manager->VolumeMusic = 0.8f;
    o->SetActive(true);
    ManagerUser::CurrentProfile = std::make_shared<Profiles::Profile>(Profiles::Profile::Character::Mina);
    ManagerUser::CurrentProfile->SetLanguage("fr");
    // A translated narration is looked up as Narrations/, the profile's language, then the clip's
    // own name.
    engine::Assets::Put<engine::AudioClip>("Narrations/fr/hello", audio_test::Level("hello", 1.f, 0.2f));
    engine::Assets::Put<engine::AudioClip>("Narrations/fr/bye", audio_test::Level("bye", 1.f, 0.2f));
  }
  void TearDown() override {
    ManagerUser::CurrentProfile.reset();
    ManagerSound::MusicMuted = false;
    engine::Assets::ClearCache();
    AudioFixture::TearDown();
  }
  // What plays on one source, by object path.
  static std::vector<PlayingSound> On(const std::string& path) {
    std::vector<PlayingSound> out;
    // The path must match in full, so asking for SourceMusic does not also return SourceMusic_old
    // during a crossfade.
    for (auto& p : Audio::Playing())
      if (p.source == path) out.push_back(p);
    return out;
  }
};

TEST_F(ManagerSoundTest, TheFirstManagerMakesThreeNamedChannelsAndACopyRemovesItself) {
  EXPECT_EQ(ManagerSound::_instance.Get(), manager);
  ASSERT_NE(ManagerSound::EffectsSource(), nullptr);
  EXPECT_EQ(ManagerSound::EffectsSource()->obj().name, "SourceEffects");
  EXPECT_EQ(ManagerSound::MusicSource()->obj().name, "SourceMusic");
  EXPECT_TRUE(ManagerSound::MusicSource()->loop);
  EXPECT_FLOAT_EQ(ManagerSound::MusicSource()->volume, 0.8f);
  EXPECT_EQ(ManagerSound::NarrationSource()->obj().name, "SourceNarration");
  // The second manager sits on its own object, which must be gone a frame later while _instance
  // still points to the first.
  W().Create("Copy")->AddComponent<ManagerSound>();
  Frames(1);
  EXPECT_EQ(W().Find("Copy"), nullptr);
  EXPECT_EQ(ManagerSound::_instance.Get(), manager);
}

TEST_F(ManagerSoundTest, NarrationsPlayInTheProfileLanguageAndReplaceEachOther) {
  ManagerSound::PlayNarration(hello);
  Frames(2);
  ManagerSound::PlayNarration(bye);
  Frames(2);
  // hello lasts 1 s and just four frames have passed, so it would still be listed here had the
  // second call not stopped it.
  auto n = On("ManagerSound/SourceNarration");
  ASSERT_EQ(n.size(), 1u) << "only the second is heard";
  EXPECT_EQ(n[0].clip, "bye");
  EXPECT_EQ(ManagerSound::NarrationSource()->clip.ptr, engine::Assets::Load<engine::AudioClip>("Narrations/fr/bye"))
      << "the French clip of that name, not the one given";

  ManagerSound::PlayNarration(hello, false);  // untranslated: the given clip itself
  EXPECT_EQ(ManagerSound::NarrationSource()->clip.ptr, hello);
  ManagerSound::StopNarration();
  Frames(1);
  EXPECT_TRUE(On("ManagerSound/SourceNarration").empty());
}

TEST_F(ManagerSoundTest, AMissingOrUnsafeNarrationPlaysNothingAndLeavesTheCurrentOne) {
  ManagerSound::PlayNarration(hello);
  Frames(2);
  struct Case {
    const char* language;
    bool refusedPath;
  };
  // "ko" is a plain folder name with no clip in it. The other two contain "..", so the lookup also
  // logs a refused path besides the usual warning.
  for (Case c : {Case{"ko", false}, Case{"../fr", true}, Case{"fr/../../x", true}}) {
    ManagerUser::CurrentProfile->SetLanguage(c.language);
    // Made anew in each round, so a message from an earlier language cannot satisfy this one's
    // checks.
    engine::Log::Capture log;
    ManagerSound::PlayNarration(bye);
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Narration not found!")) << c.language;
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Refused asset path"), c.refusedPath) << c.language;
    auto n = On("ManagerSound/SourceNarration");
    ASSERT_EQ(n.size(), 1u) << c.language;
    EXPECT_EQ(n[0].clip, "hello") << "the narration already playing goes on";
  }
}

TEST_F(ManagerSoundTest, EffectsOverlapAndRandomisedOnesPlayOnTheirOwnShortLivedSource) {
  ManagerSound::PlaySound(hello);
  ManagerSound::PlaySound(hello);
  Frames(2);
  auto fx = On("ManagerSound/SourceEffects");
  ASSERT_EQ(fx.size(), 2u) << "both heard, overlapping";
  EXPECT_TRUE(fx[0].oneShot && fx[1].oneShot);

  engine::Random::Seed(4);
  ManagerSound::PlaySound(bye, true);
  // Looked up before a frame has run: PlaySound makes the temporary source during the call, with
  // its random pitch already set.
  engine::Object* temp = W().Find("ManagerSound/AudioSource");
  ASSERT_NE(temp, nullptr);
  float pitch = temp->GetComponent<engine::AudioSource>()->pitch;
  EXPECT_GE(pitch, 0.9f);
  EXPECT_LE(pitch, 1.1f);
  Frames(2);
  EXPECT_EQ(On("ManagerSound/AudioSource").size(), 1u);
  // With the two frames before it this makes 64 frames, about 1.07 s, just past the end of the
  // clip.
  Frames(62);  // the clip's length (1 s) and a frame
  EXPECT_EQ(W().Find("ManagerSound/AudioSource"), nullptr);
}

TEST_F(ManagerSoundTest, MusicRestartsMutesUnmutesAndFadesOutToFullVolume) {
  ManagerSound::PlayMusic(tune);
  Frames(60);
  ASSERT_EQ(On("ManagerSound/SourceMusic").size(), 1u);
  // After 60 frames the clip stands at about 1 s. A restart brings it back near zero, which is how
  // the next check tells it from music that simply went on.
  EXPECT_GT(On("ManagerSound/SourceMusic")[0].time, 0.9f);
  ManagerSound::PlayMusic(tune);  // the same clip starts over
  Frames(1);
  EXPECT_LT(On("ManagerSound/SourceMusic")[0].time, 0.1f);

  ManagerSound::MuteMusic();
  EXPECT_TRUE(ManagerSound::MusicMuted);
  // Music started while muted still takes over the channel and runs, so unmuting makes it heard
  // without another PlayMusic.
  ManagerSound::PlayMusic(other);
  Frames(2);
  auto m = On("ManagerSound/SourceMusic");
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].clip, "other");
  EXPECT_FALSE(m[0].audible) << "muted music plays silently";
  ManagerSound::UnmuteMusic();
  Frames(1);
  m = On("ManagerSound/SourceMusic");
  EXPECT_TRUE(m[0].audible);
  EXPECT_FLOAT_EQ(m[0].volume, 0.8f);

  ManagerSound::MuteMusic();
  ManagerSound::StopMusic(true);
  // 43 frames are about 0.72 s, inside the fade. The 50 that follow bring it to 1.55 s, when the
  // source has stopped and its volume is back at 0.8 for the next tune.
  Frames(43);
  EXPECT_FALSE(On("ManagerSound/SourceMusic").empty()) << "still fading at 0.7 s";
  Frames(50);
  EXPECT_TRUE(On("ManagerSound/SourceMusic").empty());
  EXPECT_FLOAT_EQ(ManagerSound::MusicSource()->volume, 0.8f);
  ManagerSound::PlayMusic(tune);
  Frames(1);
  EXPECT_TRUE(On("ManagerSound/SourceMusic")[0].audible) << "audible although the music was muted";

  ManagerSound::StopMusic();
  Frames(1);
  EXPECT_TRUE(On("ManagerSound/SourceMusic").empty());
}

TEST_F(ManagerSoundTest, ACrossfadeHandsTheChannelToANewSource) {
  ManagerSound::PlayMusic(tune);
  Frames(5);
  // Kept because MusicSource() returns the new source once the crossfade begins. The pointer is
  // good until the old object is destroyed, so after the second wait the test searches by path
  // instead.
  engine::AudioSource* before = ManagerSound::MusicSource();
  ManagerSound::PlayMusic(other, true);
  Frames(43);  // half way
  EXPECT_EQ(before->obj().name, "SourceMusic_old");
  EXPECT_NE(ManagerSound::MusicSource(), before);
  auto outgoing = On("ManagerSound/SourceMusic_old");
  auto incoming = On("ManagerSound/SourceMusic");
  ASSERT_EQ(outgoing.size(), 1u);
  ASSERT_EQ(incoming.size(), 1u);
  EXPECT_EQ(incoming[0].clip, "other");
  // The two volumes add up to the full 0.8 throughout the fade, so half way each is near 0.4.
  EXPECT_NEAR(outgoing[0].volume + incoming[0].volume, 0.8f, 1e-4);
  EXPECT_NEAR(incoming[0].volume, 0.4f, 0.05f);
  Frames(45);
  EXPECT_EQ(W().Find("ManagerSound/SourceMusic_old"), nullptr);
  EXPECT_FLOAT_EQ(ManagerSound::MusicSource()->volume, 0.8f);
}

TEST_F(ManagerSoundTest, CustomSourcesRampAndBelongToTheCaller) {
  auto* s = ManagerSound::PlaySoundCustom(tune, true, ManagerSound::SoundParams{}, ManagerSound::SoundParams{0.5f, 1.5f, 0.5f});
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->obj().name, "CustomAudioSource");
  EXPECT_TRUE(s->loop);
  // 15 frames are 0.25 s. Volume is then a quarter of the way from 0 to 1, and pitch, going from
  // 0.5 to 1.5 in 0.5 s, is half way at 1.0.
  Frames(15);
  EXPECT_NEAR(s->volume, 0.25f, 0.02f);
  EXPECT_NEAR(s->pitch, 1.0f, 0.04f);
  Frames(60);
  EXPECT_FLOAT_EQ(s->volume, 1.f);
  EXPECT_FLOAT_EQ(s->pitch, 1.5f);
  EXPECT_TRUE(s->IsPlaying());

  auto* plain = ManagerSound::PlaySoundCustom(hello);
  EXPECT_FLOAT_EQ(plain->volume, manager->VolumeEffects);
  EXPECT_FLOAT_EQ(plain->pitch, 1.f);
  ManagerSound::FadeSound(plain, 0.5f, 1.f, 0.f);
  ManagerSound::ChangePitch(plain, 0.5f, 1.f, 2.f);
  // 40 frames are about 0.67 s, longer than both 0.5 s ramps, which run side by side on one source
  // and stop exactly on their end values.
  Frames(40);
  EXPECT_FLOAT_EQ(plain->volume, 0.f);
  EXPECT_FLOAT_EQ(plain->pitch, 2.f);
}

TEST_F(ManagerSoundTest, AHitMakesANoiseOnlyAboveTheSpeedThreshold) {
  auto* wall = W().Create("Wall")->AddComponent<CollisionSound>();
  wall->_clip = engine::Asset<engine::AudioClip>(hello, "hello");
  // Compared with the squared speed: (3, 4) gives 9 + 16 = 25, which is not above the threshold,
  // while (3, 4.01) gives about 25.08 and sounds.
  wall->_velocityThreshold = 25;
  auto* ballObj = W().Create("Ball");
  auto* ball = ballObj->AddComponent<engine::RigidBody>();
  struct Case {
    engine::RigidBody* body;
    engine::Vec2 velocity;
    size_t sounds;
  };
  // The last case has no rigid body and therefore no speed to compare; such a hit makes a noise
  // regardless of the threshold.
  for (Case c : {Case{ball, {3, 4}, 0}, Case{ball, {3, 4.01f}, 1}, Case{nullptr, {0, 0}, 1}}) {
    if (c.body) c.body->SetVelocity(c.velocity);
    engine::Collision hit;
    hit.otherObject = ballObj;
    hit.otherBody = c.body;
    wall->OnCollisionEnter(hit);
    Frames(1);
    EXPECT_EQ(On("ManagerSound/AudioSource").size(), c.sounds) << c.velocity.x << "," << c.velocity.y;
    // Lets the 1 s sound end and its source go, so the next case counts from zero.
    Frames(70);
  }
}

TEST_F(ManagerSoundTest, AMotorPulsesItsHeightForever) {
  app_test::MakeTweenEngine();
  auto* motor = W().Create("Motor")->AddComponent<MotorVibration>();
  // Starting values chosen so that the samples must move them: highest begins at the resting scale
  // and lowest well above the 1.04 peak.
  float highest = 1, lowest = 2;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    highest = std::max(highest, motor->obj().LocalScale().y);
    lowest = std::min(lowest, motor->obj().LocalScale().y);
  }
  EXPECT_NEAR(highest, 1.04f, 0.002f);
  EXPECT_NEAR(lowest, 1.f, 0.002f);
  EXPECT_FLOAT_EQ(motor->obj().LocalScale().x, 1.f);
  EXPECT_TRUE(motor->Pulse().IsRunning());
}

}  // namespace
