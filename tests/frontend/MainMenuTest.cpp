// The main menu on its real scene: the two jars and the narration chosen by
// the number of completed games, and the road from a tap to a game's scene
// (nothing in the first two seconds, one game for two quick taps, nothing for
// a button without a scene).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/hub/Main.h"
#include "app/sound/ManagerSound.h"
#include "frontend/canvas/CanvasController.h"
#include "frontend/menu/MainMenuButton.h"
#include "frontend/menu/MenuController.h"
#include "platform/asset/Assets.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "playerdata/ManagerUser.h"
#include "playerdata/ProfileManager.h"
#include "tests/frontend/FrontEndFixture.h"
#include "tests/platform/audio/AudioTestKit.h"

namespace {

using Character = Profiles::Profile::Character;
using Games = Profiles::GameData::Games;
using MainMenu::MenuController;

class MainMenuTest : public frontend_test::FrontEndFixture {
 protected:
  void SetUp() override {
    FrontEndFixture::SetUp();
    // The menu's two narrations, in every language, long enough to still play when looked at.
    for (const char* name : {"menu_first", "menu_choose_game"})
      for (const std::string& lang : Main::Languages)
        engine::Assets::Put<engine::AudioClip>("Narrations/" + lang + "/" + name, audio_test::Level(name, 10.f, 0.1f));
  }
  static engine::Vec2 ButtonAt(const std::string& scene) {
    engine::Object* b = Find("Buttons/Game_" + scene);
    EXPECT_NE(b, nullptr) << scene;
    return b ? b->Position2() : engine::Vec2{};
  }
  static int ShownSlots(const engine::Ref<engine::Object>& jar) {
    int n = 0;
    for (engine::Object* slot : jar->Children().front()->Children()) n += slot->ActiveSelf() ? 1 : 0;
    return n;
  }
  static std::string Narration() {
    engine::AudioSource* n = ManagerSound::NarrationSource();
    return n && n->IsPlaying() && n->clip ? n->clip->Name() : std::string();
  }
};

TEST_F(MainMenuTest, TheJarsAndTheNarrationFollowTheCompletedCount) {
  struct Case {
    int completed;
    const char* narration;  // empty: none
  };
  const std::vector<Case> cases = {{0, "menu_first"}, {12, ""}, {5, "menu_choose_game"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.completed);
    UseProfiles({Character::Odrin});
    auto profile = Main::CurrentProfile();
    for (int g = 0; g < c.completed; ++g)
      Profiles::ProfileManager::Instance().CompletedLevel(profile, static_cast<Games>(g));
    ManagerUser::DataSave();  // as the end of a level does
    ManagerSound::StopNarration();
    Open("MenuScene");
    auto* menu = MenuController::Instance.Get();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ShownSlots(menu->_pelloJar), c.completed);
    EXPECT_EQ(ShownSlots(menu->_wolfJar), 12 - c.completed);
    EXPECT_EQ(Narration(), c.narration);
    for (auto& b : menu->_menuButtons) {
      const bool done = static_cast<int>(b->Game) < c.completed;
      EXPECT_EQ(b->_check->ActiveSelf(), done) << "completed mark of game " << static_cast<int>(b->Game);
    }
    EXPECT_EQ(Canvas()._state, CanvasController::CanvasState::ON_MENU);
    Open("Running");
  }
}

TEST_F(MainMenuTest, NoTapCountsInTheFirstTwoSecondsThenTwoQuickTapsOpenOnlyTheFirstGame) {
  UseProfiles({Character::Mina});
  Open("MenuScene");  // about one second in
  Tap(ButtonAt("CircularMaze"));
  Seconds(0.6f);
  EXPECT_FALSE(LogHas("Loading: ")) << "a tap while the buttons pop up opens nothing";
  EXPECT_FALSE(MenuController::Instance->PanelBlockAnyInteraction->ActiveSelf());

  Seconds(0.8f);  // past two seconds: the buttons are enabled
  Tap(ButtonAt("Pacman"));
  Tap(ButtonAt("Penalty"));
  Seconds(0.3f);
  EXPECT_FALSE(LogHas("Loading: ")) << "the game opens after the click's bounce";
  EXPECT_TRUE(MenuController::Instance->PanelBlockAnyInteraction->ActiveSelf());
  Seconds(3.f);
  EXPECT_EQ(LogCount("Loading: "), 1);
  EXPECT_TRUE(LogHas("Loading: Pacman"));
  EXPECT_EQ(Scene(), "Pacman");
}

TEST_F(MainMenuTest, AButtonWithoutASceneLoadsNothingAndTheMenuStaysOpening) {
  UseProfiles({Character::Pello});
  Open("MenuScene");
  auto* menu = MenuController::Instance.Get();
  engine::Object* button = Find("Buttons/Game_Shapes");
  ASSERT_NE(button, nullptr);
  button->GetComponent<MainMenu::MainMenuButton>()->_sceneName.clear();
  Seconds(1.5f);
  Tap(ButtonAt("Shapes"));
  Seconds(2.f);
  EXPECT_FALSE(LogHas("Loading: "));
  EXPECT_EQ(Scene(), "MenuScene");
  EXPECT_TRUE(menu->PanelBlockAnyInteraction->ActiveSelf());
  for (auto& b : menu->_menuButtons) EXPECT_FALSE(b->IsEnabled()) << "no way back from opening";
}

}  // namespace
