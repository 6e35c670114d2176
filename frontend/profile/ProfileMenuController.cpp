/*
 * Switches between the pick and create screens according to the profiles that exist, and carries
 * out the choices made on them. CheckCreateds is the entry point, both at start and after a
 * removal. Each switching routine disables and slides out the other screen if it is active,
 * prepares its own with the buttons off, and then starts an entrance that enables them. The list
 * _createdCharacters is shared by these steps and must be refreshed from the registry before the
 * create screen is shown.
 */
#include "frontend/profile/ProfileMenuController.h"

#include "app/hub/Main.h"
#include "app/scenes/Transition.h"
#include "app/sound/ManagerSound.h"
#include "frontend/canvas/CanvasController.h"
#include "frontend/profile/CreateProfileScreen.h"
#include "frontend/profile/PickProfileScreen.h"
#include "frontend/profile/RemoveProfilePopUp.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "playerdata/ManagerUser.h"
#include "playerdata/ProfileManager.h"

ENGINE_REGISTER_COMPONENT(ProfileMenu::ProfileMenuController)

namespace ProfileMenu {
namespace {
using State = CanvasController::CanvasState;
void Canvas(State s) {
  if (CanvasController::Instance) CanvasController::Instance->ApplyCanvasState(s);
}
// A missing screen counts as inactive, so the routines below can skip its exit without a separate
// null test.
bool Active(const engine::Component* c) { return c && c->object()->ActiveSelf(); }
}  // namespace

void ProfileMenuController::Fields(engine::FieldList& f) {
  f.Add("_createProfile", &ProfileMenuController::_createProfile)
      .Add("_pickProfile", &ProfileMenuController::_pickProfile)
      .Add("_removeProfilePopUp", &ProfileMenuController::_removeProfilePopUp)
      .Add("_trashButton", &ProfileMenuController::_trashButton)
      .Add("_music", &ProfileMenuController::_music)
      .Add("_pickProfileAudio", &ProfileMenuController::_pickProfileAudio)
      .Add("_createProfileAudio", &ProfileMenuController::_createProfileAudio)
      .Add("_deleteProfileAudio", &ProfileMenuController::_deleteProfileAudio)
      .Add("RandomIdleAnimations", &ProfileMenuController::RandomIdleAnimations)
      .Add("MaxDelayOnEnter", &ProfileMenuController::MaxDelayOnEnter)
      .Add("Picked", &ProfileMenuController::Picked);
}

void ProfileMenuController::Awake() { Instance = this; }

void ProfileMenuController::OnDestroy() {
  // The test keeps a controller that has already taken over Instance from being cleared when an
  // older one is destroyed.
  if (Instance.Get() == this) Instance = nullptr;
}

void ProfileMenuController::Start() {
  if (_music) ManagerSound::PlayMusic(_music.ptr, false);
  // Everything is hidden before CheckCreateds, so the first screen finds no other one active and
  // comes in without playing an exit.
  if (_removeProfilePopUp) _removeProfilePopUp->object()->SetActive(false);
  if (_pickProfile) _pickProfile->object()->SetActive(false);
  if (_createProfile) _createProfile->object()->SetActive(false);
  CheckCreateds();
}

void ProfileMenuController::CheckCreateds() {
  auto& registry = Profiles::ProfileManager::Instance();
  // Read here because CreateProfileScreen does not query the registry itself; it uses this list
  // for the canvas state and for choosing its buttons.
  _createdCharacters = registry.GetCreatedCharacters();
  if (registry.CountCreated() > 0)
    StartRoutine(PickProfileScreen());
  else
    StartRoutine(CreateProfileScreen());
}

engine::Routine ProfileMenuController::PickProfileScreen() {
  Canvas(State::ON_PROFILE);
  if (Active(_createProfile.Get())) {
    _createProfile->ToogleButtons(false);
    // The create screen stays active until its exit is finished; hiding it earlier would cut the
    // movement off.
    co_await _createProfile->OutAnimation();
  }
  if (!_pickProfile) co_return;
  if (_createProfile) _createProfile->object()->SetActive(false);
  _pickProfile->object()->SetActive(true);
  ToogleTrashBucket(true);
  _createdCharacters = Profiles::ProfileManager::Instance().GetCreatedCharacters();
  _pickProfile->ShowSection(Profiles::ProfileManager::Instance().CountCreated(), _createdCharacters);
  // Has to follow ShowSection, which makes the buttons. They stay off until the screen's
  // InAnimation has brought the section into place.
  _pickProfile->ToogleButtons(false);
  if (!_pickProfileAudioDone && _pickProfileAudio) {
    ManagerSound::PlayNarration(_pickProfileAudio.ptr, true);
    // Coming back from the create screen does not repeat the narration.
    _pickProfileAudioDone = true;
  }
  // Not awaited: this routine ends while the section is still sliding in, and the screen itself
  // runs the rest.
  _pickProfile->StartRoutine(_pickProfile->InAnimation());
}

engine::Routine ProfileMenuController::CreateProfileScreen() {
  // An empty list means there is no profile to go back to, and the canvas gets the HIDE state
  // instead of the create state.
  Canvas(_createdCharacters.empty() ? State::HIDE : State::ON_PROFILE_CREATE);
  if (Active(_pickProfile.Get())) {
    _pickProfile->ToogleButtons(false);
    co_await _pickProfile->OutAnimation();
  }
  if (!_createProfile) co_return;
  _createProfile->object()->SetActive(true);
  if (_pickProfile) {
    // The avatars are removed only after they have slid out of view, and the slots are then empty
    // for the next ShowSection.
    _pickProfile->ClearSection();
    _pickProfile->object()->SetActive(false);
  }
  ToogleTrashBucket(false);
  _createProfile->ToogleButtons(false);
  _createProfile->Show(_createdCharacters);
  if (!_createProfileAudioDone && _createProfileAudio) {
    ManagerSound::PlayNarration(_createProfileAudio.ptr, true);
    _createProfileAudioDone = true;
  }
  _createProfile->StartRoutine(_createProfile->InAnimation());
}

// The data is loaded before the profile becomes the current one, and the save comes after both.
// With toMainMenu false the current profile changes but the player stays on this menu, as
// ReturnFromRemove needs.
void ProfileMenuController::LoadProfile(Profiles::Profile::Character character, bool toMainMenu) {
  auto& registry = Profiles::ProfileManager::Instance();
  registry.LoadProfileData(character);
  Main::SetCurrentProfile(registry.GetProfile(character));
  ManagerUser::DataSave();
  if (toMainMenu) ToMainMenu();
}

void ProfileMenuController::ToMainMenu() { Transition::Load("MenuScene"); }

// A new profile continues in the AppIntro scene, not in the MenuScene that a loaded one opens.
void ProfileMenuController::CreateProfile(Profiles::Profile::Character character) {
  Profiles::ProfileManager::Instance().CreateProfile(character);
  Transition::Load("AppIntro");
}

// Only asks for confirmation; nothing is deleted here. The pop-up receives the character before it
// is activated, so it knows from the start whom the question is about.
engine::Routine ProfileMenuController::RemoveProfile(Profiles::Profile::Character character) {
  ToogleTrashBucket(false);
  if (_removeProfilePopUp) {
    _removeProfilePopUp->ProfileCharacter = character;
    _removeProfilePopUp->object()->SetActive(true);
  }
  // Keeps the avatars behind the pop-up from taking taps while the question is open.
  TooglePickButton(false);
  if (_removeProfilePopUp) _removeProfilePopUp->StartRoutine(_removeProfilePopUp->InAnimation());
  // The pop-up's entrance runs on its own during this second, so the question is spoken after the
  // pop-up has begun to appear.
  co_await engine::Wait::Seconds(1.f);
  if (_deleteProfileAudio) ManagerSound::PlayNarration(_deleteProfileAudio.ptr, true);
}

void ProfileMenuController::ReturnFromRemove() {
  auto& registry = Profiles::ProfileManager::Instance();
  _createdCharacters = registry.GetCreatedCharacters();
  auto current = Main::CurrentProfile();
  // When the current profile is missing or no longer created, the first remaining one takes its
  // place. If the current one was deleted and one other is left, that other is loaded. With none
  // left nothing is loaded, and CheckCreateds goes to the create screen.
  if (!_createdCharacters.empty() && (!current || !current->Created)) LoadProfile(_createdCharacters.front(), false);
  // The screen is laid out again from scratch.
  if (_pickProfile) _pickProfile->ClearSection();
  CheckCreateds();
}

// ProfileDrag calls this with true when an avatar comes over the bin and with false when it
// leaves.
void ProfileMenuController::BinAnimation(bool open) {
  if (!_pickProfile) return;
  if (open)
    _pickProfile->OpenBin();
  else
    _pickProfile->CloseBin();
}

void ProfileMenuController::ToogleTrashBucket(bool visible) {
  if (_trashButton) _trashButton->SetActive(visible);
}

// Reaches only the buttons in the pick screen's current section; those on the create screen have
// their own switch.
void ProfileMenuController::TooglePickButton(bool enabled) {
  if (_pickProfile) _pickProfile->ToogleButtons(enabled);
}

}  // namespace ProfileMenu
