#pragma once
// The Draw the way scene in one process over a test hub, played the way a
// finger plays it: presses, moves and releases at screen points go through
// the engine's input and pointer router, and the clock is the fixture's frames.
#include <vector>

#include "app/hub/Main.h"
#include "games/DrawingTheWay/Controller.h"
#include "games/DrawingTheWay/DrawingController.h"
#include "games/DrawingTheWay/DrawingLevel.h"
#include "platform/asset/Assets.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "playerdata/ManagerUser.h"
#include "tests/support/GameSceneFixture.h"

namespace draw_test {

using engine::Vec2;
constexpr float kDt = 1.f / 60.f;

struct DrawTheWayFixture : testing_support::GameSceneFixture {
  DrawingTheWay::Controller* game = nullptr;

  // The hub is made ready when the scene is loaded.
  void SetUp() override { LevelFixture::SetUp(); }
  void TearDown() override { LevelFixture::TearDown(); }

  // Loads the scene with the profile's puzzle index moved on `puzzle` times.
  void Start(int puzzle = 0) {
    PrepareHub();
    UseProfile(Profiles::Profile::Character::Mina);
    for (int i = 0; i < puzzle; ++i) ManagerUser::CurrentProfile->SetLastLevelGamePlayed(Profiles::GameData::Games::DRAW_THE_WAY);
    engine::Random::Seed(5);
    engine::SceneManager::Load("DrawTheWay", engine::LoadSceneMode::Additive);
    Frames(40);  // past the buttons' 0.3 s
    game = DrawingTheWay::Controller::Instance.Get();
    ASSERT_NE(game, nullptr) << "the scene did not load";
    ASSERT_NE(game->CurrentLevel(), nullptr);
  }
  DrawingTheWay::DrawingController* Surface() const {
    return game && game->CurrentLevel() ? game->CurrentLevel()->GetDrawingController() : nullptr;
  }
  // A finger drawn along the polyline, a point every `step` units, one frame each.
  static void Draw(const std::vector<Vec2>& pts, float step = 0.08f) {
    PressAt(pts.front());
    for (size_t i = 1; i < pts.size(); ++i) {
      Vec2 a = pts[i - 1], b = pts[i];
      int n = std::max(1, static_cast<int>((b - a).Length() / step));
      for (int k = 1; k <= n; ++k) MoveTo(a + (b - a) * (static_cast<float>(k) / static_cast<float>(n)));
    }
    ReleaseAt(pts.back());
  }
  // Buttons here listen a frame longer after the release.
  static void Tap(Vec2 world) { GameSceneFixture::Tap(world, 2); }
  void PressPlay() const { Tap(engine::World::Get().Find("PlayButton")->Position2()); }
};

}  // namespace draw_test
