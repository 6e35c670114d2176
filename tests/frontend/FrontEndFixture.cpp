/*
 * Boots the app through its splash scene into Running and gives the tests their means to set up
 * profiles, change scenes, send input and read back the log and the save file. Much of the app's
 * state is static and outlives a test, so SetUp and TearDown both reset the player data, the quit
 * request and the picker flag. Input helpers turn world points into screen points and then run one
 * frame, so that the app can react before the next call.
 */
#include "tests/frontend/FrontEndFixture.h"

#include <unistd.h>

#include <cstdlib>

#include "app/hub/Main.h"
#include "app/hub/Splash.h"
#include "app/scenes/ManagerScenes.h"
#include "app/scenes/Transition.h"
#include "frontend/canvas/CanvasController.h"
#include "frontend/language/LanguageController.h"
#include "platform/asset/Assets.h"
#include "platform/core/Object.h"
#include "platform/core/View.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"
#include "playerdata/ManagerUser.h"
#include "playerdata/ProfileManager.h"
#include "playerdata/UserGraph.h"
#include "playerdata/nrbf/Reader.h"
#include "tests/support/PlayerDataReset.h"

namespace fs = std::filesystem;

namespace frontend_test {

namespace {
// At this step the 300-frame limits below come to 10 s of app time.
constexpr float kDt = 1.f / 30.f;
using testing_support::ForgetPlayerData;
}  // namespace

void FrontEndFixture::SetUp() {
  EngineFixture::SetUp();
  dir = testing_support::FreshDataDir("pello-frontend");
  engine::Log::SetQuiet(true);
  // The capture starts before the boot, so LogCount also sees what the splash scene logs.
  log_ = std::make_unique<engine::Log::Capture>();
  ForgetPlayerData();
  engine::Device::ResetQuit();
  Language::LanguageController::LanguageOpened = false;
  engine::View::SetScreenSize(1280, 720);
  // The loader and the scene folder have to be registered before the first Load below.
  engine::SceneFile::RegisterLoader();
  engine::SceneManager::RegisterFolder("scenes");
  // A placeholder game scene is a quiet place to boot into before the scene under test.
  ManagerScenes::ActiveScene.clear();
  Menu::Splash::StartScene = "Running";
  engine::SceneManager::Load("Splash");
  // The active scene name was cleared above, so a name left by an earlier test cannot end this
  // wait too early.
  for (int i = 0; i < 300 && Scene() != "Running"; ++i) Frames(1, kDt);
  ASSERT_EQ(Scene(), "Running");
  ASSERT_NE(CanvasController::Instance.Get(), nullptr);
}

void FrontEndFixture::TearDown() {
  EngineFixture::TearDown();
  // PELLO_FRONTEND_KEEP=DIR keeps each test's data folder (its save file) under DIR/<test>,
  // to start the real app from with --data-dir.
  if (const char* keep = std::getenv("PELLO_FRONTEND_KEEP")) {
    // The copy is made after the engine is down and before the folder is removed. Errors go into
    // ec and are not looked at, so a failed copy does not fail the test.
    const fs::path to = fs::path(keep) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::error_code ec;
    fs::remove_all(to, ec);
    fs::create_directories(to, ec);
    fs::copy(dir, to, fs::copy_options::recursive, ec);
  }
  log_.reset();
  ManagerUser::SetHub(nullptr);
  ForgetPlayerData();
  engine::Device::ResetQuit();
  Language::LanguageController::LanguageOpened = false;
  fs::remove_all(dir);
}

// With an empty list no current profile is set here. The save at the end brings the file in line
// with the registry.
void FrontEndFixture::UseProfiles(const std::vector<Character>& created) {
  auto& registry = Profiles::ProfileManager::Instance();
  registry.RestartProfiles();
  for (Character c : created) registry.CreateProfile(c);
  if (!created.empty()) Main::SetCurrentProfile(registry.GetProfile(created.front()));
  ManagerUser::DataSave();
}

// If the scene is already active the wait ends at once and only the settling second runs. A failed
// assertion leaves this function alone, and the calling test goes on.
void FrontEndFixture::Open(const std::string& scene) {
  Transition::Load(scene);
  for (int i = 0; i < 300 && Scene() != scene; ++i) Frames(1, kDt);
  ASSERT_EQ(Scene(), scene);
  Seconds(1.f);
}

void FrontEndFixture::Seconds(float s) {
  // Rounds to the nearest whole frame: 0.1 s gives 3 frames, and 1/60 s gives 0.5 + 0.5 = 1 frame,
  // which lasts 1/30 s.
  const int n = static_cast<int>(s / kDt + 0.5f);
  Frames(n, kDt);
}

void FrontEndFixture::Press(engine::Vec2 world) {
  engine::Input::Press(engine::View::WorldToScreen(world));
  Frames(1, kDt);
}
void FrontEndFixture::Move(engine::Vec2 world) {
  engine::Input::Move(engine::View::WorldToScreen(world));
  Frames(1, kDt);
}
void FrontEndFixture::Release(engine::Vec2 world) {
  engine::Input::Release(engine::View::WorldToScreen(world));
  Frames(1, kDt);
}
// Takes two frames, one for the press and one for the release.
void FrontEndFixture::Tap(engine::Vec2 world) {
  Press(world);
  Release(world);
}
void FrontEndFixture::Back() {
  engine::Input::Back();
  Frames(1, kDt);
}

std::string FrontEndFixture::Scene() { return ManagerScenes::ActiveScene; }

CanvasController& FrontEndFixture::Canvas() { return *CanvasController::Instance.Get(); }

engine::Object* FrontEndFixture::Find(const std::string& path) { return engine::World::Get().Find(path); }

int FrontEndFixture::LogCount(const std::string& text) const {
  // Counts lines, not occurrences: a line that holds the text twice adds one.
  int n = 0;
  for (const auto& [level, line] : log_->Lines())
    if (line.find(text) != std::string::npos) ++n;
  return n;
}

fs::path FrontEndFixture::SaveFile() const { return dir / "Saves" / "UserInfo_Pello.binary"; }

// Decodes the file in two steps, bytes to graph and graph to record. A missing file or a broken
// graph ends early with nullopt, and the reason given by the second step is dropped.
std::optional<User> FrontEndFixture::Saved() const {
  auto bytes = engine::Storage::ReadFile(SaveFile());
  if (!bytes) return std::nullopt;
  auto graph = Nrbf::Reader::Read(*bytes);
  if (!graph.Ok()) return std::nullopt;
  std::string why;
  return UserGraph::FromGraph(graph.Get(), why);
}

}  // namespace frontend_test
