#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/Check.h"
#include "platform/core/DebugRect.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ColliderView.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "tests/platform/render/OffscreenTarget.h"

namespace engine {
namespace {

// What a test makes in its own runtime is gone with it, and the runtime it
// was made over carries on as it was, also when an inner runtime outlives a
// middle one.
TEST(RuntimeTest, ARuntimeOwnsItsWorldAndClockAndGivesWayToTheOneBefore) {
  Runtime outer;
  World::Get().Create("KeptOutside");
  Time::SetTimeScale(0.5f);
  {
    auto middle = std::make_unique<Runtime>();
    EXPECT_EQ(&Runtime::Current(), middle.get());
    EXPECT_EQ(World::Get().Find("KeptOutside"), nullptr);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.f) << "a fresh runtime has a fresh clock";
    World::Get().Create("Middle");
    Runtime inner;
    middle.reset();  // the middle one goes first
    EXPECT_EQ(&Runtime::Current(), &inner);
    EXPECT_EQ(World::Get().Find("Middle"), nullptr);
  }
  EXPECT_EQ(&Runtime::Current(), &outer);
  EXPECT_NE(World::Get().Find("KeptOutside"), nullptr);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
}

// Restart empties the current runtime: objects, routines, loads and the clock.
TEST(RuntimeTest, RestartStartsTheCurrentRuntimeAfresh) {
  Runtime runtime;
  SceneManager::RegisterBuilder("RuntimeTestScene", [](int) { World::Get().Create("FromScene"); });
  SceneManager::Load("RuntimeTestScene");
  Engine::Frame(1 / 60.f);
  ASSERT_NE(World::Get().Find("FromScene"), nullptr);
  ASSERT_EQ(SceneManager::ActiveSceneName(), "RuntimeTestScene");
  Runtime::Restart();
  EXPECT_EQ(&Runtime::Current(), &runtime);
  EXPECT_EQ(World::Get().ObjectCount(), 0u);
  EXPECT_EQ(Routines::Count(), 0u);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "");
  EXPECT_EQ(Time::FrameCount(), 0);
  EXPECT_TRUE(SceneManager::Exists("RuntimeTestScene")) << "the program's scene names stay";
}

// The systems draw in the runtime's fixed order whichever component came
// first: debug rectangles under the art, collider outlines over it.
TEST(RuntimeTest, TheDrawOrderDoesNotDependOnWhichSystemWasTouchedFirst) {
  Runtime runtime;
  test::OffscreenTarget target(64, 64);
  Object* outline = World::Get().Create("Outline");  // touches the collider outlines before any sprite
  outline->AddComponent<BoxCollider>()->size = {0.5f, 0.5f};
  outline->AddComponent<ColliderView>()->color = {0, 0, 1, 1};
  Object* art = World::Get().Create("Art");
  auto* sprite = art->AddComponent<SpriteRenderer>();
  sprite->SetSprite(test::SolidSprite({1, 0, 0, 1}, 8, 8, 1));  // 8 x 8 units: the whole view
  Object* flat = World::Get().Create("Flat");  // a debug rectangle made last
  flat->AddComponent<DebugRect>()->size = {20, 20};
  target.Frame();
  EXPECT_TRUE(target.IsNear(32, 32, {0, 0, 255, 255})) << "the outline is over the art";
  EXPECT_TRUE(target.IsNear(2, 2, {255, 0, 0, 255})) << "the art is over the debug rectangle";
}

// The program's steps: Init with a headless run of three frames, Iterate
// returns at once each frame and false after the third, Quit gives 0.
TEST(RuntimeTest, IterateIsOneFrameAndTheRunEndsAfterItsFrames) {
  namespace fs = std::filesystem;
  fs::path data = fs::temp_directory_path() / ("pello-runtime-" + std::to_string(::getpid()));
  fs::remove_all(data);
  std::string dataArg = data.string();
  const char* argv[] = {"pello", "--headless", "--frames", "3", "--data-dir", dataArg.c_str(), "--size", "160x90"};
  Runtime runtime;
  GameHooks hooks;
  hooks.firstScene = "RuntimeTestFrames";
  hooks.setup = [](const AppOptions&) {
    SceneManager::RegisterBuilder("RuntimeTestFrames", [](int) { World::Get().Create("Frames"); });
  };
  ASSERT_TRUE(runtime.Init(static_cast<int>(std::size(argv)), const_cast<char**>(argv), hooks));
  int frames = 0;
  while (runtime.Iterate()) ++frames;
  EXPECT_EQ(frames + 1, 3) << "the third Iterate is the last";
  EXPECT_NE(World::Get().Find("Frames"), nullptr) << "the first scene was loaded";
  EXPECT_EQ(Time::FrameCount(), 3);
  EXPECT_EQ(runtime.Quit(), 0);
  EXPECT_EQ(World::Get().ObjectCount(), 0u) << "Quit destroys the objects";
  fs::remove_all(data);
}

TEST(RuntimeTest, AFailedCheckNamesThePlaceAndStops) {
  EXPECT_DEATH(CheckFailed("a < b", "a stays below b", "Thing.cpp", 12), "Thing.cpp:12: check failed: a stays below b \\(a < b\\)");
}

}  // namespace
}  // namespace engine
