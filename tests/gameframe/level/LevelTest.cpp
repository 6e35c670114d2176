/*
 * Plays a level through its first frame, its stages, its end and a restart, and checks what it
 * passes on to the profile registry, the hub, the sound manager and the flash. Nearly all cases
 * use a probe that counts its hook calls; the last uses the plain base class. A profile is made
 * current before a level is built, because both the completed mark and the first-time flag belong
 * to the profile. Levels that the hub announces as ended are collected in one list by the fixture.
 */
#include "gameframe/level/Level.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/scenes/Fade.h"
#include "app/scenes/Transition.h"
#include "app/sound/ManagerSound.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "playerdata/ManagerUser.h"
#include "playerdata/ProfileManager.h"
#include "tests/gameframe/level/LevelFixture.h"
#include "tests/platform/audio/AudioTestKit.h"

using Profiles::GameData;
using Profiles::Profile;
using Profiles::ProfileManager;

namespace {

// A game that only counts what the frame asks of it.
struct ProbeLevel : Level {
  // Counts, not flags, so that a hook run twice shows. The two AtEnd2 values keep what held while
  // End2 ran, which a check made after End returns could not tell.
  int starts = 0, updates = 0, nexts = 0, ends = 0, restarts = 0;
  bool victoryAtEnd2 = false, completedAtEnd2 = false;
  void Start2() override { ++starts; }
  void Update2() override { ++updates; }
  void Next2() override { ++nexts; }
  void End2() override {
    ++ends;
    victoryAtEnd2 = Victory;
    // Asked inside the hook because the order matters: a win recorded only after End2 would leave
    // this false, although a later query would say true.
    completedAtEnd2 = ProfileManager::Instance().CheckIfGameCompleted(ManagerUser::CurrentProfile, GameName);
  }
  void Restart2() override { ++restarts; }
};

struct LevelTest : level_test::LevelFixture {
  std::vector<engine::Component*> ended;
  void SetUp() override {
    LevelFixture::SetUp();
    // The listener captures this fixture, so it is registered under `this` and TearDown removes it
    // by the same key before the base is torn down. Left behind, it could push into a list that no
    // longer exists.
    Main::OnLevelEnded.Add([this](engine::Component* c) { ended.push_back(c); }, this);
  }
  void TearDown() override {
    Main::OnLevelEnded.RemoveAll(this);
    LevelFixture::TearDown();
  }
  // The object is switched off while the component is added, so the game and the narration setting
  // are in place before the level is first active. No frame has run on return, so a test can still
  // change fields ahead of the first one.
  ProbeLevel* MakeLevel(GameData::Games game = GameData::Games::PENALTY) {
    engine::Object* o = W().Create("Controller");
    o->SetActive(false);
    auto* level = o->AddComponent<ProbeLevel>();
    level->GameName = game;
    level->playInstructionOnEnter = false;
    o->SetActive(true);
    return level;
  }
  // Reads the whole save file as raw bytes. A file that cannot be opened gives an empty string.
  std::string SaveBytes() const {
    std::ifstream in(SaveFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(LevelTest, TheFirstFrameResetsTheCountersAndHandsOverOnce) {
  UseProfile(Profile::Character::Mina);
  ProbeLevel* level = MakeLevel();
  // Leftover values set before the first frame, so that a zero afterwards proves a reset and not
  // just a default.
  level->CurrentLevel = 3;
  level->score = 7;
  level->currentGap = 2;
  Frames(1);
  EXPECT_EQ(level->CurrentLevel, 0);
  EXPECT_EQ(level->score, 0);
  EXPECT_EQ(level->currentGap, 0);
  EXPECT_EQ(level->starts, 1);
  EXPECT_TRUE(level->FirstTime);
  Frames(3);
  EXPECT_EQ(level->starts, 1);
  // One frame plus three: the frame that calls Start2 already calls Update2 as well.
  EXPECT_EQ(level->updates, 4);
}

TEST_F(LevelTest, TheSixthNextOfFiveIterationsEndsInAWin) {
  UseProfile(Profile::Character::Mina);
  ProbeLevel* level = MakeLevel(GameData::Games::PENALTY);
  Frames(1);
  for (int i = 1; i <= 5; ++i) {
    level->Next();
    EXPECT_EQ(level->CurrentLevel, i);
    EXPECT_EQ(level->nexts, i);
    EXPECT_FALSE(level->GameFinished);
  }
  EXPECT_TRUE(ended.empty());
  // CurrentLevel has reached 5 and equals the number of iterations, so this call ends the game as
  // a win instead of advancing, and Next2 is not called again.
  level->Next();
  EXPECT_EQ(level->CurrentLevel, 5) << "the last stage does not advance";
  EXPECT_EQ(level->nexts, 5);
  EXPECT_TRUE(level->GameFinished);
  EXPECT_TRUE(level->Victory);
  EXPECT_EQ(level->ends, 1);
  EXPECT_TRUE(level->victoryAtEnd2);
  EXPECT_TRUE(level->completedAtEnd2) << "a win is recorded before End2";
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0], level) << "the hub hands this level to the finish flow";
  EXPECT_TRUE(ProfileManager::Instance().CheckIfGameCompleted(Main::CurrentProfile(), GameData::Games::PENALTY));
}

TEST_F(LevelTest, ADefeatRecordsAndSavesNothingButStillOpensTheFinishFlow) {
  UseProfile(Profile::Character::Odrin);
  ProbeLevel* level = MakeLevel(GameData::Games::CAMEL_RACE);
  Frames(1);
  const std::string before = SaveBytes();
  // Without this, a save that was missing before and after would compare as equal and prove
  // nothing.
  ASSERT_FALSE(before.empty());
  // The write time also catches a save that rewrites the very same bytes.
  const auto written = std::filesystem::last_write_time(SaveFile());
  level->End(false);
  EXPECT_TRUE(level->GameFinished);
  EXPECT_FALSE(level->Victory);
  EXPECT_EQ(level->ends, 1);
  EXPECT_FALSE(ProfileManager::Instance().CheckIfGameCompleted(Main::CurrentProfile(), GameData::Games::CAMEL_RACE));
  EXPECT_EQ(SaveBytes(), before);
  EXPECT_EQ(std::filesystem::last_write_time(SaveFile()), written);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0], level);
}

TEST_F(LevelTest, FirstTimeIsPerProfile) {
  UseProfile(Profile::Character::Mina);
  // Mina wins once, before any frame has run. The same game then counts as played for her and as
  // new for Bastel, although both levels run in one process.
  MakeLevel(GameData::Games::SLINGSHOT)->End(true);
  struct Case {
    Profile::Character character;
    bool firstTime;
  } cases[] = {{Profile::Character::Mina, false}, {Profile::Character::Bastel, true}};
  for (const Case& c : cases) {
    UseProfile(c.character);
    ProbeLevel* level = MakeLevel(GameData::Games::SLINGSHOT);
    Frames(1);
    EXPECT_EQ(level->FirstTime, c.firstTime) << Profile::CharacterName(c.character);
  }
}

TEST_F(LevelTest, UpdateStopsAtTheEndAndRestartResumesWithFreshCounters) {
  UseProfile(Profile::Character::Pello);
  ProbeLevel* level = MakeLevel();
  Frames(2);
  level->Next();
  level->Next();
  level->score = 9;
  level->currentGap = 4;
  level->End(false);
  const int updates = level->updates;
  Frames(5);
  EXPECT_EQ(level->updates, updates) << "the controller lives on under the finish flow without playing";
  // The probe has its own Restart2, so the restart happens in place: the same level object goes
  // on, with no scene reload. Its update count therefore continues from the old value, two frames
  // adding two.
  level->Restart();
  EXPECT_FALSE(level->GameFinished);
  EXPECT_EQ(level->CurrentLevel, 0);
  EXPECT_EQ(level->score, 0);
  EXPECT_EQ(level->currentGap, 0);
  EXPECT_EQ(level->restarts, 1);
  Frames(2);
  EXPECT_EQ(level->updates, updates + 2);
}

TEST_F(LevelTest, NextComparesForEquality) {
  UseProfile(Profile::Character::Pello);
  ProbeLevel* level = MakeLevel();
  level->Iterations = 2;
  Frames(1);
  // Set after the first frame, which would have reset it to 0. With 2 iterations, 4 is not equal
  // to 2, so Next goes on to 5; a comparison with "at least" would end the game here.
  level->CurrentLevel = 4;  // a game that moved past the last stage by itself
  level->Next();
  EXPECT_FALSE(level->GameFinished);
  EXPECT_EQ(level->CurrentLevel, 5);
}

TEST_F(LevelTest, TheGamesMusicReplacesTheMenuMusicAndTheInstructionIsNarrated) {
  UseProfile(Profile::Character::Pello);
  auto menu = audio_test::Level("menu_music", 5.f, 0.1f);
  ManagerSound::PlayMusic(menu, false);
  auto music = audio_test::Level("game_music", 5.f, 0.1f);
  auto instruction = Narration("instruction_test");
  struct Case {
    bool withMusic;
    const char* expectedMusic;
  } cases[] = {{false, "menu_music"}, {true, "game_music"}};  // in this order: the first keeps the menu music
  for (const Case& c : cases) {
    // Built by hand because MakeLevel turns the instruction off and switches the object on before
    // the sounds could be assigned.
    engine::Object* o = W().Create("Controller");
    o->SetActive(false);
    auto* level = o->AddComponent<ProbeLevel>();
    if (c.withMusic) level->backgroundSound = engine::Asset<engine::AudioClip>(music, "game_music");
    level->instructionSound = engine::Asset<engine::AudioClip>(instruction, "instruction_test");
    o->SetActive(true);
    Frames(1);
    ASSERT_TRUE(ManagerSound::MusicSource()->clip);
    EXPECT_EQ(ManagerSound::MusicSource()->clip->Name(), c.expectedMusic);
    EXPECT_TRUE(ManagerSound::MusicSource()->IsPlaying());
    ASSERT_TRUE(ManagerSound::NarrationSource()->clip);
    EXPECT_EQ(ManagerSound::NarrationSource()->clip->Name(), "instruction_test");
    // The level and its narration go before the next case, so that the instruction heard there
    // comes from the new level.
    engine::Destroy(o);
    ManagerSound::StopNarration();
    Frames(1);
  }
}

// Both flashes share one image. The second answer comes two frames, about 0.03 s, after the first;
// the check four frames later falls where the end of the first could hide the image under the
// second. Ten more frames bring it to about 0.23 s after the second answer, when the image must be
// hidden and almost transparent.
TEST_F(LevelTest, TwoQuickWrongAnswersFlashTwiceAndEachEndsHidden) {
  UseProfile(Profile::Character::Pello);
  ProbeLevel* level = MakeLevel();
  Frames(1);
  auto* image = Fade::Instance->_imageStandard.Get();
  level->Answer(false);
  EXPECT_TRUE(image->Enabled());
  Frames(2);
  EXPECT_GT(image->color.a, 0.5f) << "the flash rises to opaque red within 0.05 s";
  EXPECT_FLOAT_EQ(image->color.r, 1.f);
  level->Answer(false);  // the first is still falling
  EXPECT_TRUE(image->Enabled());
  Frames(4);
  EXPECT_TRUE(image->Enabled()) << "the second flash outlives the first";
  Frames(10);
  EXPECT_FALSE(image->Enabled());
  EXPECT_LT(image->color.a, 0.05f);
}

TEST_F(LevelTest, AGoodAnswerPraisesWithoutFlashing) {
  UseProfile(Profile::Character::Pello);
  ProbeLevel* level = MakeLevel();
  Frames(1);
  level->Answer(true);
  ASSERT_TRUE(ManagerSound::NarrationSource()->clip);
  // Searching backwards from position 0 can only match at the start, so this accepts whichever
  // praise clip was picked, as long as its name has the prefix.
  EXPECT_EQ(ManagerSound::NarrationSource()->clip->Name().rfind("praise_test_", 0), 0u);
  EXPECT_FALSE(Fade::Instance->_imageStandard->Enabled());
}

// Without a Restart2 of its own a game reloads the scene its row in the game
// table names, and only from that scene: a level placed elsewhere stays put.
TEST_F(LevelTest, ARestartReloadsTheRowsSceneOnlyFromThatScene) {
  UseProfile(Profile::Character::Pello);
  for (const char* name : {"Penalty", "Elsewhere"})
    engine::SceneManager::RegisterBuilder(name, [](int) {
      engine::Object* o = engine::World::Get().Create("Controller");
      // A plain Level and not the probe, whose Restart2 would replace the scene reload under test.
      o->AddComponent<Level>()->GameName = GameData::Games::PENALTY;
    });
  struct Case {
    const char* scene;
    bool reloads;
  };
  for (const Case& c : {Case{"Elsewhere", false}, Case{"Penalty", true}}) {
    SCOPED_TRACE(c.scene);
    engine::SceneManager::Load(c.scene);
    Frames(2);
    auto* level = W().FindObjectOfType<Level>();
    ASSERT_NE(level, nullptr);
    // A marker that no scene is called, so a restart that leaves the target alone can be told from
    // one that writes it.
    Transition::SceneToLoad = "untouched";
    level->Restart();
    EXPECT_EQ(Transition::SceneToLoad, c.reloads ? "Penalty" : "untouched");
    EXPECT_EQ(engine::SceneManager::IsLoading(), c.reloads) << "the transition scene is on its way";
    Frames(2);
    // Only the reloading case has brought in the transition scene, so only then is there one to
    // remove.
    if (c.reloads) engine::SceneManager::Unload("Transition");
    Frames(1);
  }
}

}  // namespace
