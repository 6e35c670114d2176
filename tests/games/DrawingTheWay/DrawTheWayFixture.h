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
#include "tests/app/AppFixture.h"
#include "tests/gameframe/level/LevelFixture.h"

namespace draw_test {

using engine::Vec2;
constexpr float kDt = 1.f / 60.f;

struct DrawTheWayFixture : level_test::LevelFixture {
  DrawingTheWay::Controller* game = nullptr;

  // Loads the scene with the profile's puzzle index moved on `puzzle` times.
  void Start(int puzzle = 0) {
    app_test::MakeTweenEngine();
    engine::SceneFile::RegisterLoader();
    hub->HandTemplate = {engine::Assets::Load<engine::Template>("templates/Hand.json"), "templates/Hand.json"};
    UseProfile(Profiles::Profile::Character::Mina);
    for (int i = 0; i < puzzle; ++i) ManagerUser::CurrentProfile->SetLastLevelGamePlayed(Profiles::GameData::Games::DRAW_THE_WAY);
    engine::Random::Seed(5);
    engine::SceneManager::Load("DrawTheWay", engine::LoadSceneMode::Additive);
    Frames(40);  // past the buttons' 0.3 s
    game = DrawingTheWay::Controller::Instance.Get();
    ASSERT_NE(game, nullptr) << "the scene did not load";
    ASSERT_NE(game->CurrentLevel(), nullptr);
  }
  static Vec2 ScreenOf(Vec2 world) { return engine::Camera::Main()->WorldToScreen(world); }
  DrawingTheWay::DrawingController* Surface() const {
    return game && game->CurrentLevel() ? game->CurrentLevel()->GetDrawingController() : nullptr;
  }
  // A finger drawn along the polyline, a point every `step` units, one frame each.
  static void Draw(const std::vector<Vec2>& pts, float step = 0.08f) {
    engine::Input::Press(ScreenOf(pts.front()));
    Frames(1);
    for (size_t i = 1; i < pts.size(); ++i) {
      Vec2 a = pts[i - 1], b = pts[i];
      int n = std::max(1, static_cast<int>((b - a).Length() / step));
      for (int k = 1; k <= n; ++k) {
        engine::Input::Move(ScreenOf(a + (b - a) * (static_cast<float>(k) / static_cast<float>(n))));
        Frames(1);
      }
    }
    engine::Input::Release(ScreenOf(pts.back()));
    Frames(1);
  }
  static void Tap(Vec2 world) {
    engine::Input::Press(ScreenOf(world));
    Frames(1);
    engine::Input::Release(ScreenOf(world));
    Frames(2);
  }
  void PressPlay() const { Tap(engine::World::Get().Find("PlayButton")->Position2()); }
  template <class F>
  static float RunUntil(F done, float seconds) {
    float t = 0;
    while (!done() && t < seconds) {
      Frames(1);
      t += kDt;
    }
    return t;
  }
};

}  // namespace draw_test
