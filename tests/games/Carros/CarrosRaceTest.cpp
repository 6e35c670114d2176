// The shopping race played in one process, without drawing: taps go through
// the input and the pointer router as a finger's would, the clock is the
// fixture's frames.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/hub/Main.h"
#include "finish/NewFinishScreen.h"
#include "games/Carros/Controller.h"
#include "games/Carros/ItemPlace.h"
#include "games/Carros/ShopMath.h"
#include "games/Carros/Stand.h"
#include "gameframe/progress/ProgressEffects.h"
#include "platform/asset/Assets.h"
#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "playerdata/ProfileManager.h"
#include "tests/support/GameSceneFixture.h"

namespace {

using Carros::Controller;
using Carros::ItemPlace;
using engine::Vec2;

constexpr float kDt = 1.f / 60.f;

struct CarrosRaceTest : testing_support::GameSceneFixture {
  Controller* game = nullptr;

  void SetUp() override {
    GameSceneFixture::SetUp();
    StartScene("Carros", Profiles::Profile::Character::Mina, 7);
    game = Controller::Instance.Get();
    ASSERT_NE(game, nullptr);
  }
  bool BalloonShown() const { return game->balloonTransform->LocalScale().x >= game->balloonScale.x * 0.99f; }
  ItemPlace* Wanted() const { return game->currentStand ? game->currentStand->Wanted() : nullptr; }
  // Every item of the newest stand, for the wrong-answer test.
  ItemPlace* AnotherItem() const {
    for (const auto& it : game->currentStand->items)
      if (it && it->id != 0) return it.Get();
    return nullptr;
  }
  static bool Completed() { return GameSceneFixture::Completed(Profiles::GameData::Games::SHOPPING); }
};

TEST_F(CarrosRaceTest, TappingEachWantedToyWinsWithTheCartFilledAndTheWinSaved) {
  ASSERT_EQ(game->_srCarro.size(), 5u) << "the cart has exactly Iterations slots";
  int taps = 0;
  float t = 0;
  while (!game->GameFinished && t < 90) {
    ItemPlace* w = Wanted();
    // a child taps once the balloon shows the toy and it is on the screen
    if (BalloonShown() && w && w->obj().Position().x < 5.5f) {
      Tap(w->obj().Position2());
      ++taps;
      t += 2 * kDt;
    } else {
      Frames(1);
      t += kDt;
    }
  }
  ASSERT_TRUE(game->GameFinished);
  EXPECT_EQ(taps, 5);
  EXPECT_EQ(game->_pelloIterations, 5);
  EXPECT_EQ(game->_wolfIterations, 0);
  for (int i = 0; i < 60 && game->_srCarro.back() && !game->_srCarro.back()->obj().ActiveSelf(); ++i) Frames(1);
  // every slot holds a toy: the winning one landed in the last slot
  int filled = 0;
  for (const auto& slot : game->_srCarro)
    if (slot && slot->obj().ActiveSelf() && slot->sprite) ++filled;
  EXPECT_EQ(filled, 5);
  for (int i = 0; i < 240 && !NewFinishScreen::Instance; ++i) Frames(1);
  EXPECT_TRUE(game->Victory);
  EXPECT_TRUE(Completed());
  EXPECT_TRUE(std::filesystem::exists(SaveFile()));
  ASSERT_TRUE(NewFinishScreen::Instance) << "the finish screen opens over the game";
  EXPECT_TRUE(NewFinishScreen::Instance->IsVictory());
}

TEST_F(CarrosRaceTest, WithoutTapsTheWolfTakesFiveAndEveryToyShowsFourSecondsFirst) {
  int balloons = 0;
  float shownAt = game->_balloonShownAt;
  float t = 0;
  while (!game->GameFinished && t < 90) {
    Frames(1);
    t += kDt;
    if (game->_balloonShownAt != shownAt && game->currentStand) {
      shownAt = game->_balloonShownAt;
      ++balloons;
      // the toy shown, and every other toy of the stand, is out of the wolf's
      // reach for at least 4 s from the moment the balloon shows it
      for (const auto& it : game->currentStand->items)
        EXPECT_GE(Carros::ShopMath::SecondsBeforeGrab(it->obj().Position().x, game->GrabLineX(), game->_standSpeed),
                  4.f)
            << "stand " << game->standIndex;
    }
  }
  ASSERT_TRUE(game->GameFinished);
  EXPECT_EQ(game->_wolfIterations, 5);
  EXPECT_EQ(game->_pelloIterations, 0);
  EXPECT_GE(balloons, 5);
  for (int i = 0; i < 240 && !NewFinishScreen::Instance; ++i) Frames(1);
  EXPECT_FALSE(game->Victory);
  EXPECT_FALSE(Completed());
  ASSERT_TRUE(NewFinishScreen::Instance);
  EXPECT_FALSE(NewFinishScreen::Instance->IsVictory()) << "the lost banner";
}

TEST_F(CarrosRaceTest, AWrongToyFlashesAndShakesAndCostsNothing) {
  float t = 0;
  while (!(BalloonShown() && Wanted() && Wanted()->obj().Position().x < 4.f) && t < 20) {
    Frames(1);
    t += kDt;
  }
  ItemPlace* wrong = AnotherItem();
  ASSERT_NE(wrong, nullptr);
  // tap a toy that is on screen
  while (wrong->obj().Position().x > 5.f) Frames(1);
  Tap(wrong->obj().Position2());
  Frames(6);
  auto* overlay = ProgressEffects::Instance->_wrongOverlay.Get();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->obj().ActiveInHierarchy() && overlay->color.a > 0.1f) << "the red flash";
  EXPECT_GT(wrong->obj().LocalScale().x, 1.01f) << "the wrong toy grows and shakes";
  EXPECT_NE(wrong->obj().LocalRotation(), 0.f);
  EXPECT_TRUE(wrong->Shown());
  EXPECT_EQ(game->_pelloIterations, 0);
  Frames(60);
  EXPECT_NEAR(wrong->obj().LocalScale().x, 1.f, 1e-3f);
  EXPECT_NEAR(wrong->obj().LocalRotation(), 0.f, 1e-3f);
}

}  // namespace
