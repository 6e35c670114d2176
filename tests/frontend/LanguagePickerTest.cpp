// The language picker over the real lobby and menu: where a pick returns to,
// the current language's flag in the first place, and a close asked twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/hub/Main.h"
#include "app/scenes/ManagerScenes.h"
#include "app/sound/ManagerSound.h"
#include "frontend/canvas/CanvasController.h"
#include "frontend/language/LanguageController.h"
#include "frontend/menu/AppDefaultButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "playerdata/ManagerUser.h"
#include "playerdata/ProfileManager.h"
#include "tests/frontend/FrontEndFixture.h"

namespace {

using Character = Profiles::Profile::Character;
using Language::LanguageController;

class LanguagePickerTest : public frontend_test::FrontEndFixture {
 protected:
  // Opens the picker through the hub and waits a second for it to settle. The controller, the
  // static open flag and the canvas state must then agree that it is open.
  LanguageController& OpenPicker() {
    Main::Instance->OnClickLanguage();
    Seconds(1.f);
    auto* picker = engine::World::Get().FindObjectOfType<LanguageController>();
    EXPECT_NE(picker, nullptr);
    EXPECT_TRUE(LanguageController::LanguageOpened);
    EXPECT_EQ(Canvas()._state, CanvasController::CanvasState::ON_LANGUAGE);
    return *picker;
  }
  // Finds a flag by its language code, so tests need not know the list order; null when no entry
  // has that code.
  static AppDefaultButton* Flag(LanguageController& picker, const std::string& code) {
    for (auto& e : picker._languageButtons)
      if (e.Language == code) return e.Button.Get();
    return nullptr;
  }
};

TEST_F(LanguagePickerTest, APickSavesTheLanguageAndReloadsTheLobbyInTheLobbyAndTheMenuElsewhere) {
  struct Case {
    const char* openedIn;
    const char* code;
    const char* returnsTo;
  };
  // Only the lobby and the menu return to themselves; a pick made in a game, here Running, leads
  // to the menu.
  const std::vector<Case> cases = {{"Lobby", "fr", "Lobby"}, {"MenuScene", "ko", "MenuScene"},
                                   {"Running", "fa", "MenuScene"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.openedIn);
    UseProfiles({Character::Odrin});
    Open(c.openedIn);
    LanguageController& picker = OpenPicker();
    AppDefaultButton* flag = Flag(picker, c.code);
    ASSERT_NE(flag, nullptr);
    // The position is read after OpenPicker has waited, so the tap lands where the flag stands
    // once the current language has taken the first place.
    Tap(flag->object()->Position2());
    Seconds(0.1f);
    // The open flag drops soon after the tap, while the picker's scene may still be loaded; the
    // loop below waits for that separately.
    EXPECT_FALSE(LanguageController::LanguageOpened);
    // Waits up to 12 simulated seconds (120 steps of 0.1) and stops early once the scene is gone;
    // the check after it catches a timeout.
    for (int i = 0; i < 120 && ManagerScenes::IsLoaded("Language"); ++i) Seconds(0.1f);
    EXPECT_FALSE(ManagerScenes::IsLoaded("Language")) << "the reload takes the picker away";
    EXPECT_EQ(Scene(), c.returnsTo);
    EXPECT_EQ(Main::CurrentProfile()->Language(), c.code);
    EXPECT_TRUE(LogHas(std::string("Language changed to: ") + c.code));
    // Read back from the save file, so this shows that the choice was written out and not just
    // changed in the live profile.
    auto saved = Saved();
    ASSERT_TRUE(saved);
    const int odrin = Profiles::ProfileManager::Instance().GetProfileIndex(Character::Odrin);
    // A negative index would turn into a huge one in the cast below, so the test stops here
    // instead.
    ASSERT_GE(odrin, 0);
    EXPECT_EQ((*saved->Profiles)[static_cast<size_t>(odrin)].Language(), c.code) << "saved copies follow the registry";
    // From the second case on, the opening scene is thus loaded from Running, wherever the last
    // pick led.
    Open("Running");
  }
}

TEST_F(LanguagePickerTest, TheCurrentLanguageTakesTheFirstPlaceAndTheFirstFlagTakesItsPlace) {
  UseProfiles({Character::Mina});
  // Set before the picker opens, so that it finds ko as the current language when it arranges its
  // flags.
  ManagerUser::ChangeLanguage("ko");
  Open("MenuScene");
  // Where the picker's flags stand before it swaps any.
  Main::Instance->OnClickLanguage();
  // One frame is enough for the picker to exist. OpenPicker would not do here, as its one-second
  // wait lets the swap happen before the positions are noted.
  Frames(1);
  auto* picker = engine::World::Get().FindObjectOfType<LanguageController>();
  ASSERT_NE(picker, nullptr);
  ASSERT_EQ(picker->_languageButtons.size(), 10u);
  const std::string firstCode = picker->_languageButtons[0].Language;
  // If ko already came first there would be no swap to observe.
  ASSERT_NE(firstCode, "ko");
  std::vector<engine::Vec3> before;
  for (auto& e : picker->_languageButtons) before.push_back(e.Button->object()->Position());
  size_t ko = 0;
  for (size_t i = 0; i < picker->_languageButtons.size(); ++i)
    if (picker->_languageButtons[i].Language == "ko") ko = i;
  Seconds(1.f);
  for (size_t i = 0; i < picker->_languageButtons.size(); ++i) {
    const engine::Vec3 now = picker->_languageButtons[i].Button->object()->Position();
    // The entries keep their list order and only the buttons move. If ko were entry 4, entry 4
    // would now stand at before[0], entry 0 at before[4], and the others where they were.
    const engine::Vec3 expected = i == ko ? before[0] : i == 0 ? before[ko] : before[i];
    EXPECT_NEAR((now - expected).Length(), 0.f, 1e-4) << picker->_languageButtons[i].Language;
  }
}

TEST_F(LanguagePickerTest, TheBackKeyTwiceClosesThePickerOnceAndTheMenuStays) {
  UseProfiles({Character::Bastel});
  Open("MenuScene");
  Seconds(1.5f);
  OpenPicker();
  ASSERT_TRUE(Main::Instance->ClickButtonMenu.ptr);
  engine::AudioSource* effects = ManagerSound::EffectsSource();
  // Silenced first so that the count below concerns the two key presses alone.
  effects->Stop();
  // No time is let pass between the presses, so the second arrives while the window is still
  // closing and must not start another close or reach the menu behind it.
  Back();
  Back();
  EXPECT_EQ(effects->OneShotCount(), 1) << "one close, one click";
  EXPECT_TRUE(LanguageController::LanguageOpened) << "open until the window has gone";
  Seconds(2.f);
  EXPECT_FALSE(LanguageController::LanguageOpened);
  EXPECT_EQ(engine::World::Get().FindObjectOfType<LanguageController>(true), nullptr) << "the picker is gone";
  EXPECT_EQ(Scene(), "MenuScene");
  EXPECT_EQ(Canvas()._state, CanvasController::CanvasState::ON_MENU);
  EXPECT_TRUE(Canvas()._logoContainer->ActiveSelf());
  EXPECT_FALSE(engine::Device::QuitRequested()) << "the back key closed the picker and nothing else";

  // And it opens again.
  LanguageController& again = OpenPicker();
  // The state left by the earlier close must not carry over into a new opening.
  EXPECT_FALSE(again._closed);
}

// A whole scene load takes the open picker away without its close: the back
// key works again in the next scene (on the pick screen it leaves to the menu).
TEST_F(LanguagePickerTest, ASceneLoadThatTakesThePickerAwayGivesTheBackKeyBack) {
  UseProfiles({Character::Odrin});
  Open("MenuScene");
  OpenPicker();
  Open("ProfileMenu");
  EXPECT_EQ(engine::World::Get().FindObjectOfType<LanguageController>(true), nullptr);
  // The flag is static and outlives the picker object, so it has to be cleared even when a scene
  // load removes the picker.
  EXPECT_FALSE(LanguageController::LanguageOpened);
  Seconds(2.f);
  Back();
  Seconds(3.f);
  // Arriving in the menu proves that the key press was acted on, which the cleared flag alone
  // would not show.
  EXPECT_EQ(Scene(), "MenuScene");
}

}  // namespace
