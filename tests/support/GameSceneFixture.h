#pragma once
// A game scene in one process over a test hub, played the way a finger plays
// it: presses, moves and releases at world points go through the engine's
// input and pointer router, and the clock is the fixture's frames (60 a second).
#include <fstream>
#include <sstream>
#include <string>

#include "app/hub/Main.h"
#include "finish/NewFinishScreen.h"
#include "platform/asset/Assets.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "playerdata/ProfileManager.h"
#include "tests/app/AppFixture.h"
#include "tests/gameframe/level/LevelFixture.h"

namespace testing_support {

constexpr float kFrameSeconds = 1.f / 60.f;

class GameSceneFixture : public level_test::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    PrepareHub();
  }
  void TearDown() override {
    NewFinishScreen::Level = nullptr;
    LevelFixture::TearDown();
  }

  // What the app's first scene gives a game: the tween engine, the scene
  // loader and the hub's pointing hand.
  void PrepareHub() {
    app_test::MakeTweenEngine();
    engine::SceneFile::RegisterLoader();
    hub->HandTemplate = {engine::Assets::Load<engine::Template>("templates/Hand.json"), "templates/Hand.json"};
  }
  // The profile of `who` made current, the random draws seeded, the scene
  // loaded over the hub and `frames` frames played.
  static void StartScene(const std::string& scene, Profiles::Profile::Character who, unsigned seed, int frames = 3) {
    UseProfile(who);
    engine::Random::Seed(seed);
    engine::SceneManager::Load(scene, engine::LoadSceneMode::Additive);
    Frames(frames);
  }

  // Runs frames until `done` holds, at most `seconds`; the seconds it took.
  template <class F>
  static float RunUntil(F done, float seconds) {
    float t = 0;
    while (!done() && t < seconds) {
      Frames(1);
      t += kFrameSeconds;
    }
    return t;
  }
  static void Seconds(float s) { Frames(static_cast<int>(s * 60)); }

  static engine::Vec2 ScreenOf(engine::Vec2 world) { return engine::Camera::Main()->WorldToScreen(world); }
  // The finger down at a world point, then a frame.
  static void PressAt(engine::Vec2 world) {
    engine::Input::Press(ScreenOf(world));
    Frames(1);
  }
  // The held finger moved to a world point, then a frame.
  static void MoveTo(engine::Vec2 world) {
    engine::Input::Move(ScreenOf(world));
    Frames(1);
  }
  // The finger lifted at a world point, then `after` frames.
  static void ReleaseAt(engine::Vec2 world, int after = 1) {
    engine::Input::Release(ScreenOf(world));
    Frames(after);
  }
  // Pressed for a frame and lifted at the same pixel, then `after` frames.
  static void Tap(engine::Vec2 world, int after = 1) {
    const engine::Vec2 at = ScreenOf(world);
    engine::Input::Press(at);
    Frames(1);
    engine::Input::Release(at);
    Frames(after);
  }

  // The save file's bytes; empty while there is none.
  std::string SaveBytes() const {
    std::ifstream in(SaveFile(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static bool HandShown() { return engine::World::Get().Find("TutorialHand") != nullptr; }
  // Whether the current profile's save holds the game as completed.
  static bool Completed(Profiles::GameData::Games game) {
    return Profiles::ProfileManager::Instance().CheckIfGameCompleted(Main::CurrentProfile(), game);
  }
};

}  // namespace testing_support
