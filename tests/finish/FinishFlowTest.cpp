// The finish scene as the hub opens it over a finished level, stepped frame by
// frame: which screens show, how the characters react, the bottles and the buttons.
#include <gtest/gtest.h>

#include "app/sound/ManagerSound.h"
#include "finish/GiveMarblesScreen.h"
#include "finish/LoseScreen.h"
#include "finish/NewFinishScreen.h"
#include "finish/PlayAgainScreen.h"
#include "finish/WellDoneScreen.h"
#include "frontend/menu/AppDefaultButton.h"
#include "gameframe/level/Level.h"
#include "platform/core/World.h"
#include "platform/input/PointerEvent.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "playerdata/ManagerUser.h"
#include "playerdata/ProfileManager.h"
#include "tests/app/AppFixture.h"
#include "tests/gameframe/level/LevelFixture.h"

using Profiles::GameData;
using Profiles::Profile;

namespace {

// Counts the restarts instead of carrying them out, so that a test can tell how often and when the
// finish screen asks for one.
struct EndedLevel : Level {
  int restarts = 0;
  void Restart2() override { ++restarts; }
};

// Gives each test a tween engine, a main camera and Mina's profile. Open then adds an ended level
// and loads the finish scene over it, and the tests step frames and look at what is active.
struct FinishFlowTest : level_test::LevelFixture {
  EndedLevel* level = nullptr;
  void SetUp() override {
    LevelFixture::SetUp();
    app_test::MakeTweenEngine();
    engine::Object* cam = W().Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    UseProfile(Profile::Character::Mina);
  }
  void TearDown() override {
    // Level is static and outlives a single test, so it is cleared before the base class tears
    // down.
    NewFinishScreen::Level = nullptr;
    LevelFixture::TearDown();
  }
  // Marks `count` games completed for the current profile.
  static void Complete(int count) {
    // Games are numbered from 0, so a count of 2 marks games 0 and 1.
    for (int g = 0; g < count; ++g)
      Profiles::ProfileManager::Instance().CompletedLevel(Main::CurrentProfile(), static_cast<GameData::Games>(g));
  }
  // A level that ended with this outcome, handed over as the hub does, and the finish scene on top.
  NewFinishScreen* Open(bool victory, bool firstTime) {
    engine::Object* o = W().Create("Controller");
    level = o->AddComponent<EndedLevel>();
    Frames(1);
    level->Victory = victory;
    level->FirstTime = firstTime;
    level->GameFinished = true;
    // The outcome and the static Level are set before the load begins, because this is how the
    // scene learns which level it closes. The load is asynchronous, and Instance is expected after
    // two frames.
    NewFinishScreen::Level = level;
    engine::SceneManager::LoadAsync("FinishScreen", engine::LoadSceneMode::Additive);
    Frames(2);
    EXPECT_TRUE(NewFinishScreen::Instance);
    return NewFinishScreen::Instance.Get();
  }
  // Lets one test run several cases, each from a new setup. Pointers from an earlier Open, `level`
  // included, must not be used afterwards.
  void Fresh() {
    TearDown();
    SetUp();
  }
  // Turns seconds into frames at 60 a second. The added half rounds to the nearest frame, so 0.9 s
  // is 54 frames even if the float product falls just short of 54.
  static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  // A null component counts as not shown, and so does an active object under an inactive parent.
  static bool Shown(engine::Component* c) { return c && c->object()->ActiveInHierarchy(); }
  // Calls the button's handler directly, without going through a pointer position, so what lies
  // over the button plays no part.
  static void Click(const engine::Ref<engine::Object>& button) {
    button->GetComponent<AppDefaultButton>()->OnPointerClick(engine::PointerEvent{});
  }
};

TEST_F(FinishFlowTest, AFirstWinShowsWellDoneThenTheMarblesThenPlayAgain) {
  NewFinishScreen* finish = Open(true, true);
  ASSERT_TRUE(finish);
  EXPECT_TRUE(finish->_mustShowMarblesToBottle);
  EXPECT_FLOAT_EQ(finish->obj().LocalScale().x, 3.75f / 5) << "the screen fits the camera";
  Seconds(1);
  ASSERT_TRUE(Shown(finish->WellDoneScreen.Get()));
  EXPECT_EQ(finish->WellDoneScreen->_character->CurrentName(0), "finish_ok");
  EXPECT_FALSE(Shown(finish->GiveMarblesScreen.Get()));
  bool marblesShown = false;
  // Gives the sequence up to 720 frames, 12 s, and looks at every one: the marbles screen may come
  // and go before the loop ends, and it must never overlap with well done.
  for (int i = 0; i < 60 * 12 && !Shown(finish->PlayAgainScreen.Get()); ++i) {
    Frames(1);
    marblesShown |= Shown(finish->GiveMarblesScreen.Get());
    EXPECT_FALSE(Shown(finish->WellDoneScreen.Get()) && Shown(finish->GiveMarblesScreen.Get()));
  }
  EXPECT_TRUE(marblesShown);
  EXPECT_TRUE(Shown(finish->PlayAgainScreen.Get()));
  const auto& flown = finish->GiveMarblesScreen->Flown();
  // The size is asserted first, since the loop below would pass on an empty list.
  ASSERT_EQ(flown.size(), 12u);
  for (const auto& m : flown) {
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Parent(), finish->GiveMarblesScreen->_characterBottle.Get()) << "every marble ends in the child's bottle";
  }
}

TEST_F(FinishFlowTest, ALaterWinGoesFromWellDoneStraightToPlayAgain) {
  NewFinishScreen* finish = Open(true, false);
  ASSERT_TRUE(finish);
  bool marblesShown = false;
  int frames = 0;
  // The loop allows 8 s, more than the 5 s demanded below, so a late screen and one that never
  // comes fail on different checks.
  for (; frames < 60 * 8 && !Shown(finish->PlayAgainScreen.Get()); ++frames) {
    Frames(1);
    marblesShown |= Shown(finish->GiveMarblesScreen.Get());
  }
  EXPECT_FALSE(marblesShown);
  EXPECT_TRUE(Shown(finish->PlayAgainScreen.Get()));
  EXPECT_LT(frames, 60 * 5) << "well done takes about 3.5 s, then play again at once";
}

TEST_F(FinishFlowTest, ADefeatShowsYouLostThenTheWolfTriumphs) {
  // The level is marked as a first time on purpose: even then a defeat must not lead to the
  // marbles.
  NewFinishScreen* finish = Open(false, true);
  ASSERT_TRUE(finish);
  Seconds(1);
  ASSERT_TRUE(Shown(finish->LostScreen.Get()));
  EXPECT_EQ(finish->LostScreen->_character->CurrentName(0), "finish_bad");
  EXPECT_FALSE(Shown(finish->WellDoneScreen.Get()));
  Seconds(1.6f);
  ASSERT_TRUE(ManagerSound::NarrationSource()->clip);
  EXPECT_EQ(ManagerSound::NarrationSource()->clip->Name(), "you_lost");
  Seconds(4);
  ASSERT_TRUE(Shown(finish->PlayAgainScreen.Get()));
  EXPECT_FALSE(Shown(finish->LostScreen.Get()));
  EXPECT_FALSE(Shown(finish->GiveMarblesScreen.Get()));
  EXPECT_EQ(finish->Wolf->CurrentName(0), "win2");
  EXPECT_EQ(finish->Character->CurrentName(0), "sad");
  EXPECT_TRUE(finish->Character->FlipX());
  EXPECT_FALSE(finish->Wolf->FlipX());
}

// The winner steps 0.55 towards the middle only with the "sad" pick.
TEST_F(FinishFlowTest, TheCharactersStandOnTheirMarkersUnlessTheWolfPlaysSad) {
  for (bool victory : {true, false})
    for (int wanted : {0, 1}) {
      SCOPED_TRACE(std::string(victory ? "victory" : "defeat") + " pick " + std::to_string(wanted));
      NewFinishScreen* finish = nullptr;
      // The pick is random, so seeds 1 to 39 are tried until one gives the wanted pick. Each try
      // starts afresh and seeds before Open, so that the scene draws from that seed. A wrong pick
      // sets finish back to null, which keeps the loop going; the matching scene stays open for
      // the checks.
      for (uint64_t seed = 1; seed < 40 && !finish; ++seed) {
        Fresh();
        engine::Random::Seed(seed);
        finish = Open(victory, false);
        Seconds(victory ? 4.5f : 5);
        if (finish->PlayAgainScreen->SadPick() != wanted) finish = nullptr;
      }
      ASSERT_TRUE(finish) << "no seed gave the pick";
      Seconds(1);
      PlayAgainScreen* play = finish->PlayAgainScreen.Get();
      // Pick 1 leaves both figures on their markers. With pick 0 they shift by the same amount in
      // opposite directions: after a victory the wolf's x is 0.55 lower and the character's 0.55
      // higher, and after a defeat the signs swap.
      const float d = wanted == 1 ? 0 : (victory ? 0.55f : -0.55f);
      EXPECT_NEAR(finish->Wolf->obj().LocalPosition().x, play->_wolfPos->Position().x - d, 1e-3);
      EXPECT_NEAR(finish->Character->obj().LocalPosition().x, play->_characterPos->Position().x + d, 1e-3);
      EXPECT_FLOAT_EQ(finish->Wolf->obj().LocalPosition().y, play->_yPos);
    }
}

TEST_F(FinishFlowTest, TheBottlesStartFilledByTheGamesCompleted) {
  // With 1 or 2 games completed the wolf starts with 12 minus that number, 11 or 10, and the pour
  // leaves his bottle as it was. With all 12 completed he still starts with one marble, which is
  // gone after the pour.
  struct Case {
    int completed;
    int characterShown, wolfShown, wolfShownAfterPour;
    const char* narration;
  } cases[] = {
      {1, 0, 11, 11, "marbles_"},
      {2, 2, 10, 10, "marbles_"},
      {12, 12, 1, 0, "marbles_all"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("completed " + std::to_string(c.completed));
    // Must come before Open, so that the screen finds the games already completed.
    Complete(c.completed);
    NewFinishScreen* finish = Open(true, true);
    GiveMarblesScreen* give = finish->GiveMarblesScreen.Get();
    while (!Shown(give)) Frames(1);
    Frames(2);
    EXPECT_EQ(give->_gamesCompleted, c.completed);
    // Counts objects by their own active flag, whatever their parents do; null entries add
    // nothing.
    auto count = [](const std::vector<engine::Ref<engine::Object>>& v) {
      int n = 0;
      for (const auto& o : v) n += o && o->ActiveSelf();
      return n;
    };
    EXPECT_EQ(count(give->_marblesCharacter), c.characterShown);
    EXPECT_EQ(count(give->_marblesWolf), c.wolfShown);
    Seconds(1.3f);
    ASSERT_TRUE(ManagerSound::NarrationSource()->clip);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // name begins with the expected text.
    EXPECT_EQ(ManagerSound::NarrationSource()->clip->Name().rfind(c.narration, 0), 0u)
        << ManagerSound::NarrationSource()->clip->Name();
    Seconds(1.5f);
    EXPECT_EQ(count(give->_marblesWolf), c.wolfShownAfterPour);
    EXPECT_TRUE(give->StarParticles->ActiveSelf());
    Fresh();
  }
}

TEST_F(FinishFlowTest, TheReactionComesWithTheNinthMarbleOnlyWhenTwoThirdsIsWhole) {
  // Two thirds of 12 is 8, the ninth marble when counting from 0. Two thirds of 10 is 6.67, which
  // no marble's index equals, so no reaction is expected.
  for (int shown : {12, 10}) {
    SCOPED_TRACE(shown);
    NewFinishScreen* finish = Open(true, true);
    GiveMarblesScreen* give = finish->GiveMarblesScreen.Get();
    // Set while the marbles screen is still hidden, so that the pour starts with this number.
    give->_marblesShow = shown;
    while (!Shown(give)) Frames(1);
    Seconds(2.2f);  // into the pour, past its last marble
    EXPECT_EQ(give->Flown().size(), static_cast<size_t>(shown));
    EXPECT_EQ(finish->Wolf->CurrentName(1) == "sad", shown == 12);
    Fresh();
  }
}

TEST_F(FinishFlowTest, ReplayRestartsTheLevelOnceAndUncoversTheGame) {
  NewFinishScreen* finish = Open(false, false);
  Seconds(6);
  ASSERT_TRUE(Shown(finish->PlayAgainScreen.Get()));
  // Both references are taken before the click, while the scene still exists; `root` turns false
  // once its object is gone.
  engine::Ref<engine::Object> root = finish->SubsceneParent;
  auto back = finish->PlayAgainScreen->BackButton;
  Click(finish->PlayAgainScreen->PlayAgainButton);
  Click(back);  // a second quick click is ignored
  EXPECT_FALSE(back->GetComponent<AppDefaultButton>()->IsEnabled());
  EXPECT_EQ(finish->Wolf->CurrentName(0), "evil");
  // The checks close in on the delay from both sides: no restart after 0.9 s, exactly one after
  // 1.1 s.
  Seconds(0.9f);
  EXPECT_EQ(level->restarts, 0) << "the replay waits a second";
  Seconds(0.2f);
  EXPECT_EQ(level->restarts, 1);
  EXPECT_FALSE(level->GameFinished);
  Frames(2);
  EXPECT_FALSE(root) << "the finish scene is gone";
  EXPECT_FALSE(engine::SceneManager::IsLoading()) << "and no menu load was started";
}

}  // namespace
