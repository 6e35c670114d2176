// The profile menu on its real scene: picking an avatar, dragging one away
// from the bin, cancelling a deletion, and deleting the current profile while
// others remain; the wolf's entrance on the create screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/hub/Main.h"
#include "frontend/canvas/CanvasController.h"
#include "frontend/profile/CreateProfileScreen.h"
#include "frontend/profile/PickProfileScreen.h"
#include "frontend/profile/ProfileButton.h"
#include "frontend/profile/ProfileMenuController.h"
#include "frontend/profile/RemoveProfilePopUp.h"
#include "frontend/menu/AppDefaultButton.h"
#include "gameframe/dragdrop/DropObject.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "playerdata/ManagerUser.h"
#include "playerdata/ProfileManager.h"
#include "tests/frontend/FrontEndFixture.h"

namespace {

using Character = Profiles::Profile::Character;
using State = CanvasController::CanvasState;
using ProfileMenu::ProfileButton;
using ProfileMenu::ProfileMenuController;

// Every tap and drag here is aimed at the live position of an object in the loaded scene, so a
// helper must be called only once that object has settled. `OpenPickScreen` is the common start,
// and its reference stays useful only while the profile menu's scene is open.
class ProfileMenuTest : public frontend_test::FrontEndFixture {
 protected:
  // The profile menu with its pick screen laid out and its avatars enabled.
  ProfileMenuController& OpenPickScreen() {
    Open("ProfileMenu");
    // Four seconds of game time let the screen finish its entrance; a tap sent earlier could land
    // on avatars that do not take input yet.
    Seconds(4.f);
    auto* menu = ProfileMenuController::Instance.Get();
    EXPECT_NE(menu, nullptr);
    EXPECT_EQ(Canvas()._state, State::ON_PROFILE);
    return *menu;
  }
  // Null means that no avatar shows this character. The deletion test relies on that to prove the
  // avatar is gone, and empty entries in the button list are skipped.
  static ProfileButton* Avatar(const ProfileMenuController& menu, Character c) {
    for (auto& b : menu._pickProfile->_buttons)
      if (b && b->Character == c) return b.Get();
    return nullptr;
  }
  // A finger on the avatar's body.
  static engine::Vec2 Body(const ProfileButton* b) { return b->object()->Position2() + engine::Vec2{0, 1.0f}; }
  // The bin is found by its `DropObject` component rather than by name, so this counts on the
  // scene holding the bin as its drop target. The point lies 0.3 below the bin's origin.
  static engine::Vec2 BinPoint() {
    auto* bin = engine::World::Get().FindObjectOfType<DropObject>();
    EXPECT_NE(bin, nullptr);
    return bin ? bin->object()->Position2() - engine::Vec2{0, 0.3f} : engine::Vec2{};
  }
  // The finger travels in eight equal steps, since a single jump would not resemble a drag: from x
  // = 0 to x = 4 it stops at 0.5, 1.0 and so on, and the eighth step is exactly `to`. The rest of
  // 0.3 seconds lets the avatar catch up before the finger lifts.
  static void DragTo(engine::Vec2 from, engine::Vec2 to) {
    Press(from);
    for (int i = 1; i <= 8; ++i) Move(from + (to - from) * (static_cast<float>(i) / 8.f));
    Seconds(0.3f);
    Release(to);
  }
  static std::vector<Character> Created() { return Profiles::ProfileManager::Instance().GetCreatedCharacters(); }
};

TEST_F(ProfileMenuTest, TappingAnAvatarMakesItCurrentSavesAndOpensTheMenuAndASecondTapIsIgnored) {
  UseProfiles({Character::Odrin, Character::Mina, Character::Bastel});
  ProfileMenuController& menu = OpenPickScreen();
  EXPECT_EQ(menu._pickProfile->_buttons.size(), 3u) << "one avatar per created profile";
  ProfileButton* mina = Avatar(menu, Character::Mina);
  ProfileButton* bastel = Avatar(menu, Character::Bastel);
  ASSERT_TRUE(mina && bastel);
  // The time is read before the first tap because `UseProfiles` has already left a save file; only
  // a later write time shows that the pick itself saved.
  const auto savedBefore = std::filesystem::last_write_time(SaveFile());
  Tap(Body(mina));
  // No time is stepped between the two taps, so the second arrives while the first pick is still
  // being carried out. Were it accepted, Bastel would end up as the current profile.
  Tap(Body(bastel));
  Seconds(3.f);
  EXPECT_EQ(Scene(), "MenuScene");
  EXPECT_EQ(Main::CurrentProfile()->CharacterProfile, Character::Mina);
  EXPECT_EQ(Canvas()._state, State::ON_MENU);
  EXPECT_GT(std::filesystem::last_write_time(SaveFile()), savedBefore);
  auto saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->LastProfile, Character::Mina);
}

TEST_F(ProfileMenuTest, AnAvatarDroppedAwayFromTheBinComesBackAndACancelledDeletionKeepsEveryProfile) {
  UseProfiles({Character::Odrin, Character::Mina});
  ProfileMenuController& menu = OpenPickScreen();
  ProfileButton* mina = Avatar(menu, Character::Mina);
  ASSERT_NE(mina, nullptr);
  // Home is noted before the drag, because the avatar's position is the thing that changes.
  const engine::Vec2 home = mina->object()->Position2();

  DragTo(Body(mina), {0.f, 0.5f});
  Seconds(0.2f);
  // About 0.2 seconds after the release the avatar is still on its way back. It must refuse taps
  // until it arrives, or the release could count as a pick.
  EXPECT_FALSE(mina->IsEnabled) << "a drag is no pick while the avatar is away";
  Seconds(1.5f);
  EXPECT_EQ(Scene(), "ProfileMenu") << "released away from the bin: nothing is picked";
  EXPECT_NEAR((mina->object()->Position2() - home).Length(), 0.f, 1e-3);
  EXPECT_TRUE(mina->IsEnabled) << "back in place it can be tapped again";

  // The same avatar is dragged again, which works only because the checks above found it back
  // home: `Body` reads its present position.
  DragTo(Body(mina), BinPoint());
  Seconds(2.f);
  auto* popup = menu._removeProfilePopUp.Get();
  ASSERT_TRUE(popup->object()->ActiveSelf()) << "dropping on the bin asks first";
  EXPECT_EQ(popup->ProfileCharacter, Character::Mina);
  EXPECT_EQ(Canvas()._state, State::HIDE);
  Tap(popup->_cancelButton->object()->Position2());
  // The wait covers the pop-up closing and the pick screen coming back; the checks below look at
  // the settled state, not at the change.
  Seconds(2.5f);
  EXPECT_FALSE(popup->object()->ActiveSelf());
  EXPECT_EQ(Created(), (std::vector<Character>{Character::Odrin, Character::Mina}));
  // Odrin was current from the start, as the first profile given to `UseProfiles`, and neither the
  // drag nor the cancelled deletion of Mina may change that.
  EXPECT_EQ(Main::CurrentProfile()->CharacterProfile, Character::Odrin);
  EXPECT_EQ(Canvas()._state, State::ON_PROFILE);
  for (auto& b : menu._pickProfile->_buttons) EXPECT_TRUE(b->IsEnabled) << "the avatars are enabled again";
  EXPECT_TRUE(menu._trashButton->ActiveSelf());
}

TEST_F(ProfileMenuTest, DeletingTheCurrentProfileMakesTheFirstRemainingOneCurrentAndSaves) {
  UseProfiles({Character::Odrin, Character::Mina, Character::Bastel});
  // The test proves something only if the profile being deleted is the current one, so it stops
  // here otherwise.
  ASSERT_EQ(Main::CurrentProfile()->CharacterProfile, Character::Odrin);
  ProfileMenuController& menu = OpenPickScreen();
  DragTo(Body(Avatar(menu, Character::Odrin)), BinPoint());
  Seconds(2.f);
  auto* popup = menu._removeProfilePopUp.Get();
  ASSERT_TRUE(popup->object()->ActiveSelf());
  Tap(popup->_acceptButton->object()->Position2());
  Seconds(4.f);
  EXPECT_EQ(Scene(), "ProfileMenu");
  // The order is compared too: with Odrin gone Mina comes first, and that is why she is the one
  // expected as current.
  EXPECT_EQ(Created(), (std::vector<Character>{Character::Mina, Character::Bastel}));
  EXPECT_EQ(Main::CurrentProfile()->CharacterProfile, Character::Mina);
  EXPECT_EQ(Canvas()._state, State::ON_PROFILE);
  EXPECT_EQ(menu._pickProfile->_buttons.size(), 2u);
  EXPECT_EQ(Avatar(menu, Character::Odrin), nullptr);

  auto saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->LastProfile, Character::Mina);
  // Saved copies follow the registry's order.
  const auto& registry = Profiles::ProfileManager::Instance().GetProfiles();
  // The sizes must agree before the loop, which uses one index for both lists.
  ASSERT_EQ(saved->Profiles->size(), registry.size());
  for (size_t i = 0; i < registry.size(); ++i) {
    const Character c = registry[i]->CharacterProfile;
    // Created must be true for Mina and Bastel and false for every other entry, so a deletion that
    // reached only the memory and not the file fails here.
    EXPECT_EQ((*saved->Profiles)[i].Created, c == Character::Mina || c == Character::Bastel)
        << "saved profile " << static_cast<int>(c);
  }
}

}  // namespace

TEST_F(ProfileMenuTest, TheWolfsAngerOnTheCreateScreenIsSlowedOnItsEntryOnlyAndEndsInIdle) {
  UseProfiles({Character::Pello});
  Open("ProfileMenu");
  Seconds(2.f);
  auto* menu = ProfileMenuController::Instance.Get();
  ASSERT_NE(menu, nullptr);
  auto* screen = menu->_createProfile.Get();
  ASSERT_NE(screen, nullptr);
  auto* wolf = screen->_wolf->GetComponentInChildren<engine::SkeletonAnimation>(true);
  ASSERT_NE(wolf, nullptr);
  // The coroutine is started directly on the menu instead of through a tap, so the test goes
  // straight to the create screen.
  menu->StartRoutine(menu->CreateProfileScreen());
  // Steps one frame at a time, for at most 300 frames or five seconds, and stops on the first
  // frame that shows "angry". The slow-down and the time left are then measured from near the
  // animation's start.
  for (int i = 0; i < 300 && wolf->CurrentName(0) != "angry"; ++i) Seconds(1 / 60.f);
  ASSERT_EQ(wolf->CurrentName(0), "angry");
  const engine::TrackEntryPtr angry = wolf->Current(0);
  EXPECT_FLOAT_EQ(angry->timeScale, 0.75f);
  EXPECT_FLOAT_EQ(wolf->timeScale, 1.f) << "the figure's other tracks keep their pace";
  // At 0.75 x the anger lasts a third longer than written, and "idle" follows at once.
  const float left = (angry->Duration() - angry->TrackTime()) / 0.75f;
  // The two looks sit 0.1 seconds either side of the expected end. With 1.5 seconds of track left,
  // `left` is 1.5 / 0.75 = 2, so "angry" must still play at 1.9 seconds and "idle" at 2.1. At full
  // speed the anger would be over after 1.5 and the first look would fail.
  Seconds(left - 0.1f);
  EXPECT_EQ(wolf->CurrentName(0), "angry");
  Seconds(0.2f);
  EXPECT_EQ(wolf->CurrentName(0), "idle");
  EXPECT_TRUE(wolf->Current(0)->loop);
  EXPECT_TRUE(screen->_canStartAnimations);
}
