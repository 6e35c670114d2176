/*
 * Plays the end animation of the marbles game on a small object tree built by hand, once for a win
 * and once for a loss, and checks the star, the faces and the pots as time goes by. The fixture
 * wires the parts into the component, and each test starts the Show routine and steps it frame by
 * frame. The frame counts take 60 frames to a second, so they must follow any change to the
 * durations in the animation.
 */
#include "finish/MarblesAnimationEnd.h"

#include <gtest/gtest.h>

#include "gameframe/progress/ProgressEffects.h"
#include "platform/asset/Assets.h"
#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "playerdata/ProfileManager.h"
#include "tests/app/AppFixture.h"
#include "tests/gameframe/level/LevelFixture.h"

namespace {

struct MarblesAnimationEndTest : level_test::LevelFixture {
  MarblesAnimationEnd* end = nullptr;
  void SetUp() override {
    LevelFixture::SetUp();
    app_test::MakeTweenEngine();
    UseProfile(Profiles::Profile::Character::Bastel);
    engine::Object* root = W().Create("MarblesEnd");
    // The root stays inactive until the last field is set, so no frame runs on a half-wired
    // component.
    root->SetActive(false);
    end = root->AddComponent<MarblesAnimationEnd>();
    auto part = [&](const char* name) { return W().Create(name, root); };
    end->_overlay = part("Overlay");
    end->_pelloPot = part("PelloPot");
    end->_wolfPot = part("WolfPot");
    end->_star = part("Star");
    end->_spCharacter = part("Icon")->AddComponent<engine::SpriteRenderer>();
    end->_winEffect = part("WinEffect")->AddComponent<engine::ParticleSystem>();
    end->_winEffect->playOnAwake = false;
    auto figure = [&](const char* name, const char* data) {
      auto* s = part(name)->AddComponent<engine::SkeletonAnimation>();
      s->SetSkeletonData(engine::Assets::Load<engine::SkeletonData>(data), data);
      return s;
    };
    end->_wolf = figure("Wolf", "skeletons/Wolf");
    // The figure starts as Pello while the profile is Bastel, so the name check in the test proves
    // that the component swapped the skeleton data itself.
    end->_character = figure("Character", "skeletons/Pello");
    end->_iterations = 2;
    root->SetActive(true);
    Frames(1);
  }
};

TEST_F(MarblesAnimationEndTest, TheStarLandsOnTheWinnersPotWhichPulses) {
  for (bool win : {true, false}) {
    SCOPED_TRACE(win ? "won" : "lost");
    EXPECT_FALSE(end->_overlay->ActiveSelf());
    EXPECT_FALSE(end->_wolf->object()->ActiveSelf());
    EXPECT_FLOAT_EQ(end->_star->LocalScale().x, 0);
    EXPECT_EQ(end->_character->Data()->name.find("Bastel") != std::string::npos, true) << "the profile's figure";
    engine::RoutineHandle show = end->StartRoutine(end->Show(win));
    Frames(2 + 60);  // the entrance
    // The star's move takes 0.2 s, 12 frames, so 15 frames see it landed.
    Frames(15);
    const float side = win ? end->_xPos : -end->_xPos;
    EXPECT_FLOAT_EQ(end->_star->Position().x, side);
    EXPECT_FLOAT_EQ(end->_winEffect->obj().Position().x, side);
    engine::Object* winner = win ? end->_pelloPot.Get() : end->_wolfPot.Get();
    engine::Object* loser = win ? end->_wolfPot.Get() : end->_pelloPot.Get();
    EXPECT_EQ(end->_wolf->CurrentName(1), win ? "face_angry" : "face_happy2");
    EXPECT_EQ(end->_character->CurrentName(1), win ? "face_happy" : "face_bad");
    float winnerPeak = 0, loserPeak = 0;
    // About 78 frames are sampled one by one, because a pulse rises and falls again and a single
    // look could miss its peak.
    for (int i = 0; i < 60 * 1.3; ++i) {  // the two pulses, not the shrink after them
      Frames(1);
      winnerPeak = std::max(winnerPeak, winner->LocalScale().x);
      loserPeak = std::max(loserPeak, loser->LocalScale().x);
    }
    EXPECT_GT(winnerPeak, end->_scaled + 0.1f);
    EXPECT_NEAR(loserPeak, end->_scaled, 1e-3);
    Frames(70);
    EXPECT_FALSE(show.IsRunning());
    EXPECT_NEAR(winner->LocalScale().x, 0, 1e-3) << "everything shrinks away";
    EXPECT_TRUE(end->_overlay->ActiveSelf()) << "the backdrop stays";
    // A fresh fixture for the other outcome. The last pass also ends in SetUp, which gives the
    // framework's own TearDown something to take down.
    TearDown();
    SetUp();
  }
}

TEST_F(MarblesAnimationEndTest, NoPulsesMakeTheCelebrationTakeNoTime) {
  end->_iterations = 0;
  engine::RoutineHandle show = end->StartRoutine(end->Show(true));
  // one frame, the entrance (1 s), one frame, the star (0.2 s), the shrink (1 s)
  Frames(2 + 60 + 12 + 60 + 3);
  // The 137 frames hold only three to spare, so a longer wait for pulses that never play would
  // leave the routine running here.
  EXPECT_FALSE(show.IsRunning());
}

}  // namespace
