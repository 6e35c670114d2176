// The top bar on the real canvas of the splash scene: which containers each
// state change shows, the drop-down folding when the language picker opens,
// the back key in each place, and the sound toggle.
#include <gtest/gtest.h>

#include <vector>

#include "app/hub/Main.h"
#include "app/sound/ManagerSound.h"
#include "frontend/canvas/CanvasController.h"
#include "frontend/canvas/DropDown.h"
#include "frontend/language/LanguageController.h"
#include "frontend/profile/PickProfileScreen.h"
#include "frontend/profile/ProfileMenuController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/frontend/FrontEndFixture.h"

namespace {

using State = CanvasController::CanvasState;
using Character = Profiles::Profile::Character;

// The four containers as one value, so a whole row of the table is compared at once. The
// initialisers in the cases rely on this field order.
struct Bar {
  bool logo, dropdown, back, profile;
  bool operator==(const Bar&) const = default;
};

// Lets a failed comparison print both bars by name.
std::ostream& operator<<(std::ostream& os, const Bar& b) {
  return os << "{logo " << b.logo << ", dropdown " << b.dropdown << ", back " << b.back << ", profile " << b.profile
            << "}";
}

// One row of the table: a path through the states, the profiles and flags in force at its last
// step, and the bar that must result.
struct StateCase {
  const char* name;
  std::vector<State> path;  // applied in order from HIDE; the flags change before the last step
  // Only zero or more than zero matters: any positive number makes the one profile Odrin.
  int createdProfiles;
  bool logoEnabled, dropdownEnabled, backEnabled, profileEnabled;
  Bar expected;
};

class CanvasStateTest : public frontend_test::FrontEndFixture {
 protected:
  // Reads each container's own active flag, not that of its parents. An unset reference counts as
  // hidden.
  Bar Shown() {
    auto on = [](const engine::Ref<engine::Object>& o) { return o && o->ActiveSelf(); };
    CanvasController& c = Canvas();
    return {on(c._logoContainer), on(c._dropdownContainer), on(c._backContainer), on(c._profileContainer)};
  }
};

TEST_F(CanvasStateTest, EachStateChangeShowsTheContainersOfItsTable) {
  // In "game without a back button", for example, the canvas enters ON_MENU with all four flags
  // on, then the back flag goes off and IN_GAME is applied. The logo shows by its flag, back is
  // held down by its own, and the drop-down and profile stay hidden although their flags are on,
  // because the state leaves them out.
  const std::vector<StateCase> cases = {
      {"game to menu", {State::IN_GAME, State::ON_MENU}, 1, true, true, true, true, {true, true, false, true}},
      {"menu by its flags",
       {State::IN_GAME, State::ON_MENU},
       1,
       false,
       true,
       true,
       false,
       {false, true, false, false}},
      {"menu to game", {State::ON_MENU, State::IN_GAME}, 1, true, true, true, true, {true, false, true, false}},
      {"game without a back button",
       {State::ON_MENU, State::IN_GAME},
       1,
       true,
       true,
       false,
       true,
       {true, false, false, false}},
      {"menu to pick", {State::ON_MENU, State::ON_PROFILE}, 1, true, true, true, true, {false, false, true, false}},
      {"pick to create", {State::ON_PROFILE, State::ON_PROFILE_CREATE}, 1, true, true, true, true,
       {false, false, true, false}},
      {"create with no profile keeps back hidden",
       {State::HIDE, State::ON_PROFILE_CREATE},
       0,
       true,
       true,
       true,
       true,
       {false, false, false, false}},
      {"create to pick", {State::ON_PROFILE_CREATE, State::ON_PROFILE}, 1, true, true, true, true,
       {false, false, true, false}},
      {"game to reward leaves the bar empty", {State::IN_GAME, State::ON_GETREWARD}, 1, true, true, true, true,
       {false, false, false, false}},
      {"pick to reward", {State::ON_PROFILE, State::ON_GETREWARD}, 1, true, true, true, true,
       {false, false, false, false}},
      {"menu to language", {State::ON_MENU, State::ON_LANGUAGE}, 1, true, true, true, true,
       {false, false, false, false}},
      {"language back to menu", {State::ON_MENU, State::ON_LANGUAGE, State::ON_MENU}, 1, true, true, true, true,
       {true, true, false, true}},
      {"game to hide", {State::IN_GAME, State::HIDE}, 1, true, true, true, true, {false, false, false, false}},
      {"reward to game", {State::ON_GETREWARD, State::IN_GAME}, 1, true, true, true, true,
       {true, false, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Character> created;
    if (c.createdProfiles > 0) created.push_back(Character::Odrin);
    UseProfiles(created);
    CanvasController& canvas = Canvas();
    // The same canvas serves all the cases, so each one starts with every flag on and the bar in
    // HIDE, whatever the case before left behind.
    canvas.LogoEnabled = canvas.DropdownEnabled = canvas.BackEnabled = canvas.ProfileEnabled = true;
    canvas.ApplyCanvasState(State::HIDE);
    // Applies all but the last state. Writing i + 1 < size keeps the unsigned count from wrapping
    // if a path were empty.
    for (size_t i = 0; i + 1 < c.path.size(); ++i) canvas.ApplyCanvasState(c.path[i]);
    canvas.LogoEnabled = c.logoEnabled;
    canvas.DropdownEnabled = c.dropdownEnabled;
    canvas.BackEnabled = c.backEnabled;
    canvas.ProfileEnabled = c.profileEnabled;
    canvas.ApplyCanvasState(c.path.back());
    EXPECT_EQ(Shown(), c.expected);
    EXPECT_EQ(canvas._state, c.path.back());
    EXPECT_FALSE(canvas._walletContainer && canvas._walletContainer->ActiveSelf()) << "the wallet never shows";
  }
}

TEST_F(CanvasStateTest, OpeningTheLanguagePickerFoldsADroppedMenuAtOnceAndTheNextDropStartsFromZero) {
  UseProfiles({Character::Mina});
  Open("MenuScene");
  Seconds(2.f);
  DropDown& dropdown = *Canvas()._dropdown.Get();
  ASSERT_GE(dropdown._dropdownItems.size(), 2u) << "the sound toggle and the language button";
  // Item i hangs i + 1 steps below its folded place: the first at -step, the second at -2 * step.
  // A step of zero would make dropped and folded look the same, hence the check that follows.
  const float step = dropdown._dropdownItemHeight + dropdown._dropdownSpacing;
  ASSERT_GT(step, 0.f);

  Canvas().OnOptionsPressed();
  Frames(2);
  EXPECT_FALSE(dropdown.DropDownButton->IsInteractable()) << "no second press while it drops";
  // The extra 0.2 s lets the drop end before the positions are read.
  Seconds(dropdown._dropdownAnimTime + 0.2f);
  ASSERT_TRUE(dropdown.Opened);
  EXPECT_TRUE(dropdown.DropDownButton->IsInteractable());
  for (size_t i = 0; i < dropdown._dropdownItems.size(); ++i)
    EXPECT_NEAR(dropdown._dropdownItems[i]->object()->LocalPosition().y, -step * static_cast<float>(i + 1), 1e-3)
        << "item " << i;

  // No frame runs between this call and the checks below, so the fold has to happen inside the
  // state change and not as a tween.
  Canvas().ApplyCanvasState(State::ON_LANGUAGE);
  EXPECT_FALSE(dropdown.Opened);
  EXPECT_EQ(Shown(), (Bar{false, false, false, false}));
  for (auto& item : dropdown._dropdownItems) {
    EXPECT_FLOAT_EQ(item->object()->LocalPosition().y, 0.f);
    EXPECT_TRUE(item->object()->ActiveSelf()) << "the items stay up inside the hidden container";
  }
  // Waits out a whole drop: a tween still alive from before the fold would have moved the items
  // off zero by now.
  Seconds(dropdown._dropdownAnimTime + 0.2f);
  for (auto& item : dropdown._dropdownItems)
    EXPECT_FLOAT_EQ(item->object()->LocalPosition().y, 0.f) << "no drop move goes on after the fold";

  // The same offsets as after the first drop are expected, so a fold that left an item displaced
  // would show up here.
  Canvas().ApplyCanvasState(State::ON_MENU);
  Canvas().OnOptionsPressed();
  Seconds(dropdown._dropdownAnimTime + 0.2f);
  ASSERT_TRUE(dropdown.Opened);
  for (size_t i = 0; i < dropdown._dropdownItems.size(); ++i)
    EXPECT_NEAR(dropdown._dropdownItems[i]->object()->LocalPosition().y, -step * static_cast<float>(i + 1), 1e-3)
        << "item " << i;
  // Closing by the button is animated and ends with the items inactive, unlike the fold by state
  // change above, which leaves them active.
  Canvas().OnOptionsPressed();
  Seconds(dropdown._dropdownAnimTime + 0.2f);
  EXPECT_FALSE(dropdown.Opened);
  for (auto& item : dropdown._dropdownItems) {
    EXPECT_NEAR(item->object()->LocalPosition().y, 0.f, 1e-3);
    EXPECT_FALSE(item->object()->ActiveSelf()) << "folded items are put away";
  }
}

TEST_F(CanvasStateTest, TheBackKeyQuitsOnTheMenuScreensAndGoesBackElsewhere) {
  UseProfiles({Character::Bastel});
  // In a game the back key goes to the main menu.
  Back();
  // The fixture boots into Running, which counts as the game here, and the move to the menu takes
  // its time through the transition.
  Seconds(2.f);
  EXPECT_EQ(Scene(), "MenuScene");
  EXPECT_FALSE(engine::Device::QuitRequested());

  // With the picker open it only closes the picker.
  Seconds(2.f);
  // The picker opens over the menu, so the active scene stays MenuScene and only the canvas state
  // can tell that it closed.
  Main::Instance->OnClickLanguage();
  Seconds(1.f);
  ASSERT_TRUE(Language::LanguageController::LanguageOpened);
  Back();
  Seconds(2.f);
  EXPECT_FALSE(engine::Device::QuitRequested());
  EXPECT_FALSE(Language::LanguageController::LanguageOpened);
  EXPECT_EQ(Scene(), "MenuScene");
  EXPECT_EQ(Canvas()._state, State::ON_MENU);

  for (const char* scene : {"MenuScene", "Lobby"}) {
    SCOPED_TRACE(scene);
    // The first pass is already in MenuScene, so only the lobby has to be opened.
    if (Scene() != scene) Open(scene);
    // A quit request stays set until it is reset. Without this the second scene would pass on the
    // request of the first.
    engine::Device::ResetQuit();
    Back();
    EXPECT_TRUE(engine::Device::QuitRequested());
  }
  engine::Device::ResetQuit();

  // From the create screen, with a profile made, back returns to the pick screen.
  Open("ProfileMenu");
  Seconds(2.f);
  auto* menu = ProfileMenu::ProfileMenuController::Instance.Get();
  ASSERT_NE(menu, nullptr);
  // The create screen comes up through a routine, so it needs frames before the state can be
  // checked.
  menu->StartRoutine(menu->CreateProfileScreen());
  Seconds(2.f);
  ASSERT_EQ(Canvas()._state, State::ON_PROFILE_CREATE);
  // Bastel exists, so back has a pick screen to return to. With no profile the table above expects
  // it hidden.
  EXPECT_TRUE(Canvas()._backContainer->ActiveSelf());
  Back();
  Seconds(2.f);
  EXPECT_EQ(Scene(), "ProfileMenu");
  EXPECT_EQ(Canvas()._state, State::ON_PROFILE);
  EXPECT_TRUE(menu->_pickProfile->object()->ActiveSelf());
  EXPECT_FALSE(engine::Device::QuitRequested());
}

TEST_F(CanvasStateTest, TogglingSoundTwiceRestoresMutedAndClicksOnlyWhenUnmuting) {
  UseProfiles({Character::Pello});
  auto profile = Main::CurrentProfile();
  ASSERT_FALSE(profile->Muted);
  // Without a click sound the silence expected on muting would prove nothing.
  ASSERT_TRUE(Canvas()._clickSound.ptr) << "the top bar has a click";
  engine::AudioSource* effects = ManagerSound::EffectsSource();
  ASSERT_NE(effects, nullptr);
  CanvasController::SoundImage& images = Canvas()._soundImages;
  ASSERT_TRUE(images.Image);

  // Clears the effects source first, so the counts below come from the two presses alone.
  effects->Stop();
  Canvas().OnSoundPressed();
  EXPECT_TRUE(profile->Muted);
  EXPECT_TRUE(ManagerSound::MusicMuted);
  EXPECT_EQ(effects->OneShotCount(), 0) << "muting is silent";
  // Compares the sprite pointers, so the icon must be the very image set for this state.
  EXPECT_EQ(images.Image->sprite.ptr, images.SoundOff.ptr);

  // The count is not cleared between the presses: it goes from 0 to 1, so the one click belongs to
  // unmuting.
  Canvas().OnSoundPressed();
  EXPECT_FALSE(profile->Muted);
  EXPECT_FALSE(ManagerSound::MusicMuted);
  EXPECT_EQ(effects->OneShotCount(), 1) << "unmuting clicks";
  EXPECT_EQ(images.Image->sprite.ptr, images.SoundOn.ptr);
}

}  // namespace
