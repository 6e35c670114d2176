/*
 * Turns the value of _state into visible parts of the top bar, and routes button presses and the
 * back key to navigation, sound and the profile. ApplyCanvasState runs ExitState for the old state
 * and EnterState for the new one, with the Enabled flags deciding which of a state's containers
 * come up. Awake claims the shared Instance and finds the drop-down; Start then subscribes to
 * profile changes, hides the bar and enters the state already held in _state. From there the
 * current profile feeds the labels and images through ChangeProfile and RefreshProfileImages.
 */
#include "frontend/canvas/CanvasController.h"

#include "app/anim/CodeAnimation.h"
#include "app/hub/Main.h"
#include "app/scenes/ManagerScenes.h"
#include "app/scenes/Transition.h"
#include "app/sound/ManagerSound.h"
#include "frontend/canvas/DropDown.h"
#include "frontend/language/LanguageController.h"
#include "frontend/profile/ProfileMenuController.h"
#include "platform/automation/Dump.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playerdata/ManagerUser.h"
#include "playerdata/ProfileManager.h"

ENGINE_REGISTER_COMPONENT(CanvasController)

namespace {
using State = CanvasController::CanvasState;

// The dump shows the state and which containers are up.
const bool kDumpSection = [] {
  // Registered while the statics are initialised, long before a canvas exists, so the inner
  // function looks Instance up at each call and returns an empty object when there is none.
  engine::Dump::AddSection("canvas", [] {
    engine::Json j = engine::Json::object();
    CanvasController* c = CanvasController::Instance.Get();
    if (!c) return j;
    j["state"] = CanvasController::StateName(c->_state);
    auto shown = [](const engine::Ref<engine::Object>& o) { return o && o->ActiveSelf(); };
    j["logo"] = shown(c->_logoContainer);
    j["wallet"] = shown(c->_walletContainer);
    j["dropdown"] = shown(c->_dropdownContainer);
    j["back"] = shown(c->_backContainer);
    j["profile"] = shown(c->_profileContainer);
    j["dropdownOpened"] = c->_dropdown && c->_dropdown->Opened;
    return j;
  });
  return true;
}();

// Exact, case-sensitive match against a short list; an empty list gives false.
bool OneOf(const std::string& s, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (s == n) return true;
  return false;
}
}  // namespace

void CanvasController::SpriteImageLink::Fields(engine::FieldList& f) {
  f.Add("Name", &SpriteImageLink::Name).Add("Image", &SpriteImageLink::Image).Add("Sprite", &SpriteImageLink::Sprite);
}
void CanvasController::SoundImage::Fields(engine::FieldList& f) {
  f.Add("Image", &SoundImage::Image).Add("SoundOn", &SoundImage::SoundOn).Add("SoundOff", &SoundImage::SoundOff);
}
void CanvasController::AvatarSprite::Fields(engine::FieldList& f) {
  f.Add("Name", &AvatarSprite::Name).Add("Character", &AvatarSprite::Character).Add("Sprite", &AvatarSprite::Sprite);
}
void CanvasController::ProfileImage::Fields(engine::FieldList& f) {
  f.Add("Image", &ProfileImage::Image).Add("Avatars", &ProfileImage::Avatars);
}

// _dropdown, _buttonInitialScale and _buttonAnimRoutine are left out because Awake, Start and
// ButtonUpAnimation fill them at run time.
void CanvasController::Fields(engine::FieldList& f) {
  f.Add("_state", &CanvasController::_state)
      .Add("LogoEnabled", &CanvasController::LogoEnabled)
      .Add("DropdownEnabled", &CanvasController::DropdownEnabled)
      .Add("BackEnabled", &CanvasController::BackEnabled)
      .Add("ProfileEnabled", &CanvasController::ProfileEnabled)
      .Add("WalletEnabled", &CanvasController::WalletEnabled)
      .Add("_walletContainer", &CanvasController::_walletContainer)
      .Add("_logoContainer", &CanvasController::_logoContainer)
      .Add("_dropdownContainer", &CanvasController::_dropdownContainer)
      .Add("_backContainer", &CanvasController::_backContainer)
      .Add("_profileContainer", &CanvasController::_profileContainer)
      .Add("_spriteImageLinks", &CanvasController::_spriteImageLinks)
      .Add("_soundImages", &CanvasController::_soundImages)
      .Add("_profileImages", &CanvasController::_profileImages)
      .Add("_scoreText", &CanvasController::_scoreText)
      .Add("_languageText", &CanvasController::_languageText)
      .Add("_clickSound", &CanvasController::_clickSound);
}

// The names repeat the list beside the enum in the header, so a new state has to be added in both
// places.
const char* CanvasController::StateName(CanvasState state) {
  switch (state) {
    case State::ON_MENU: return "ON_MENU";
    case State::IN_GAME: return "IN_GAME";
    case State::ON_PROFILE: return "ON_PROFILE";
    case State::ON_PROFILE_CREATE: return "ON_PROFILE_CREATE";
    case State::ON_LANGUAGE: return "ON_LANGUAGE";
    case State::ON_GETREWARD: return "ON_GETREWARD";
    case State::HIDE: return "HIDE";
  }
  // Reached by a number outside the enum, such as 5, which the enum skips.
  return "?";
}

// The first canvas to wake becomes Instance. It does so before the drop-down check, so a canvas
// without a DropDown still serves the other containers, and later code tests _dropdown before
// using it.
void CanvasController::Awake() {
  if (Instance && Instance.Get() != this) {
    // The persistent canvas of the first hub stays; a copy in a later scene goes.
    engine::Destroy(object());
    return;
  }
  Instance = this;
  _dropdown = _dropdownContainer ? _dropdownContainer->GetComponent<DropDown>() : nullptr;
  if (!_dropdown) {
    engine::Log::Error("The DropdownContainer from CanvasController needs the DropDown script");
    return;
  }
  created_ = true;
}

// The handler added in Start captures this, so it must be gone before the object is. A discarded
// copy also comes through here; the comparison keeps it from clearing the Instance of the canvas
// that stays.
void CanvasController::OnDestroy() {
  if (Main::Instance) Main::Instance->OnCurrentProfileChanged.RemoveAll(this);
  if (Instance.Get() == this) Instance = nullptr;
}

void CanvasController::Start() {
  // A copy that lost in Awake must not subscribe or touch the bar if its Start still runs.
  if (Instance.Get() != this) return;
  if (Main::Instance && !subscribed_) {
    Main::Instance->OnCurrentProfileChanged.Add([this](std::shared_ptr<Profiles::Profile> p) { ChangeProfile(p); },
                                               this);
    subscribed_ = true;
  }
  // The scale of the drop-down button at rest serves as the rest scale for whichever button is
  // animated, so the bar's buttons are expected to share it.
  if (_dropdown && _dropdown->DropDownButton) _buttonInitialScale = _dropdown->DropDownButton->object()->LocalScale();
  // EnterState leaves alone the containers its state doesn't name, so all five have to start
  // hidden; otherwise one left active in the scene would stay up.
  for (auto* c : {&_walletContainer, &_logoContainer, &_dropdownContainer, &_backContainer, &_profileContainer})
    Show(*c, false);
  for (auto& link : _spriteImageLinks)
    if (link.Image) link.Image->sprite = link.Sprite;
  RefreshProfileImages();
  if (auto p = Main::CurrentProfile()) ChangeScore(p->Stars());
  // Both flags must be settled before EnterState below reads them. The wallet starts off whatever
  // value its field held, and shows only if other code sets the flag and the menu state is entered
  // again.
  WalletEnabled = false;
  if (Main::Instance && Main::Instance->ForceCharacterProfile) ProfileEnabled = false;
  ExitState(_state);
  EnterState(_state);
}

// The back key does nothing while the language picker is open. In the three scenes named here it
// leaves the app; elsewhere it acts like the back button.
void CanvasController::Update() {
  if (!engine::Input::BackPressed() || Language::LanguageController::LanguageOpened) return;
  if (OneOf(ManagerScenes::ActiveScene, {"MenuScene", "Splash", "Lobby"})) {
    ManagerScenes::ExitApp();
    return;
  }
  OnBackPressed();
}

void CanvasController::Show(const engine::Ref<engine::Object>& container, bool visible) {
  if (container) container->SetActive(visible);
}

// The old state is left first because states share containers: going from ON_MENU to IN_GAME hides
// the logo and then shows it again if LogoEnabled. Applying the current state again is how a
// changed Enabled flag reaches the screen. _state still holds the old value while both steps run.
void CanvasController::ApplyCanvasState(CanvasState target) {
  ExitState(_state);
  EnterState(target);
  _state = target;
}

// Hides what EnterState may have shown for the same state, so the two switches must be kept in
// step. The last three states show nothing and have nothing to undo.
void CanvasController::ExitState(CanvasState state) {
  switch (state) {
    case State::ON_MENU:
      for (auto* c : {&_logoContainer, &_walletContainer, &_dropdownContainer, &_profileContainer}) Show(*c, false);
      break;
    case State::IN_GAME:
      Show(_logoContainer, false);
      Show(_backContainer, false);
      break;
    case State::ON_PROFILE:
    case State::ON_PROFILE_CREATE:
      Show(_backContainer, false);
      break;
    case State::ON_LANGUAGE:
    case State::ON_GETREWARD:
    case State::HIDE:
      break;
  }
}

void CanvasController::EnterState(CanvasState state) {
  switch (state) {
    case State::ON_MENU:
      Show(_logoContainer, LogoEnabled);
      Show(_walletContainer, WalletEnabled);
      Show(_dropdownContainer, DropdownEnabled);
      Show(_profileContainer, ProfileEnabled);
      break;
    case State::IN_GAME:
      Show(_logoContainer, LogoEnabled);
      Show(_backContainer, BackEnabled);
      break;
    case State::ON_PROFILE:
      Show(_backContainer, BackEnabled);
      break;
    case State::ON_PROFILE_CREATE:
      // With no created profile there is nothing to go back to, so a count of 0 keeps the button
      // hidden even when BackEnabled is true.
      Show(_backContainer, BackEnabled && Profiles::ProfileManager::Instance().CountCreated() != 0);
      break;
    case State::ON_LANGUAGE:
      // Folded without animation, since the container is hidden in the same call and a gradual
      // fold would not be seen.
      if (_dropdown) _dropdown->InstantFold();
      for (auto* c : {&_logoContainer, &_walletContainer, &_dropdownContainer, &_profileContainer, &_backContainer})
        Show(*c, false);
      break;
    // Shows nothing itself: coming from IN_GAME, ExitState has already taken down the logo and the
    // back button, which leaves the bar empty.
    case State::ON_GETREWARD:
      break;
    case State::HIDE:
      for (auto* c : {&_logoContainer, &_walletContainer, &_dropdownContainer, &_profileContainer, &_backContainer})
        Show(*c, false);
      break;
  }
}

// While a profile is being created, back leads to the profile picker inside the same menu; other
// cases go to Main, except the one below.
void CanvasController::OnBackPressed() {
  if (_state == State::ON_PROFILE_CREATE) {
    if (auto* menu = ProfileMenu::ProfileMenuController::Instance.Get()) StartRoutine(menu->PickProfileScreen());
    return;
  }
  // The create screen before any profile exists: the main menu needs a created
  // profile, so the child stays where a profile can be made.
  if (_state == State::HIDE && ProfileMenu::ProfileMenuController::Instance &&
      Profiles::ProfileManager::Instance().CountCreated() == 0) {
    engine::Log::Info("Back ignored: no profile created yet");
    return;
  }
  if (Main::Instance) Main::Instance->OnClickBack();
}

void CanvasController::OnOptionsPressed() {
  StartRoutine(DropFoldOptions());
  PlayClickSound();
}

engine::Routine CanvasController::DropFoldOptions() {
  if (!_dropdown) co_return;
  // The local reference lives in the coroutine and is tested again after the wait, because the
  // drop-down may be destroyed while it moves.
  engine::Ref<DropDown> dropdown = _dropdown;
  // Disabled for the length of the move, so a second press can't start a fold on top of a running
  // drop.
  if (dropdown->DropDownButton) dropdown->DropDownButton->SetInteractable(false);
  if (dropdown->Opened)
    co_await dropdown->Fold();
  else
    co_await dropdown->Drop();
  if (dropdown && dropdown->DropDownButton) dropdown->DropDownButton->SetInteractable(true);
}

void CanvasController::OnLanguagePressed() {
  if (Main::Instance) Main::Instance->OnClickLanguage();
  PlayClickSound();
}

void CanvasController::OnProfilePressed() { Transition::Load("ProfileMenu"); }

void CanvasController::PlayClickSound() { ManagerSound::PlaySound(_clickSound.ptr, false); }

// The mute setting belongs to the profile, so without one the press does nothing. The flag is
// flipped first, and the music, the icon and the click below all follow the new value.
void CanvasController::OnSoundPressed() {
  auto profile = Main::CurrentProfile();
  if (!profile) return;
  engine::Log::Info(std::string("Muted: ") + (profile->Muted ? "true" : "false"));
  profile->Muted = !profile->Muted;
  ManagerSound::MusicMuted = profile->Muted;
  if (profile->Muted)
    ManagerSound::MuteMusic();
  else
    ManagerSound::UnmuteMusic();
  if (_soundImages.Image) _soundImages.Image->sprite = profile->Muted ? _soundImages.SoundOff : _soundImages.SoundOn;
  // The click is heard only when sound comes back on; muting stays silent.
  if (!profile->Muted) PlayClickSound();
}

// A release animation still running would keep writing the scale and undo the press, so it is
// stopped before anything else, even for a null or disabled button.
void CanvasController::ButtonDownAnimation(engine::Button* button) {
  CodeAnimation::Stop(_buttonAnimRoutine);
  if (!button || !button->IsInteractable()) return;
  // Computed from the rest scale, not the current one, so repeated presses don't add up: a rest
  // scale of 0.5 gives 0.6 each time. Depth is unchanged.
  button->object()->SetLocalScale(
      engine::Vec3(1.2f * _buttonInitialScale.x, 1.2f * _buttonInitialScale.y, _buttonInitialScale.z));
}

// Springs back to the rest scale in 0.7 seconds. The handle is kept so that the next press can
// stop the move.
void CanvasController::ButtonUpAnimation(engine::Button* button) {
  if (!button || !button->IsInteractable() || !CodeAnimation::Instance) return;
  _buttonAnimRoutine = CodeAnimation::Instance->Animate(button->object(), 0.7f, CodeAnimation::CurveType::OUT_ELASTIC,
                                                        0, _buttonInitialScale.x, _buttonInitialScale.y,
                                                        _buttonInitialScale.z);
}

void CanvasController::ChangeScore(int32_t value) {
  if (_scoreText) _scoreText->text = std::to_string(value);
}

void CanvasController::ChangeLanguage(const std::string& value) {
  if (_languageText) _languageText->text = value;
}

// The argument only has to be non-null; the data comes from Main's current profile.
void CanvasController::ChangeProfile(const std::shared_ptr<Profiles::Profile>& profile) {
  if (!profile) return;
  auto current = Main::CurrentProfile();
  if (!current) return;
  // Removing before adding keeps one handler per event when the same profile is announced twice;
  // otherwise each change would update the label several times.
  current->OnScoreChanged.RemoveAll(this);
  current->OnScoreChanged.Add([this](int32_t v) { ChangeScore(v); }, this);
  // The globe shows the language the profile speaks now, also after the picker changed it.
  current->OnLanguageChanged.RemoveAll(this);
  current->OnLanguageChanged.Add([this](const std::string& code) { ChangeLanguage(code); }, this);
  ChangeScore(current->Stars());
  ChangeLanguage(current->Language());
  RefreshProfileImages();
}

// Runs at start and on each profile change. The mute icon is refreshed along with the avatar
// because each profile has its own setting.
void CanvasController::RefreshProfileImages() {
  auto profile = Main::CurrentProfile();
  if (!profile) return;
  if (_soundImages.Image) _soundImages.Image->sprite = profile->Muted ? _soundImages.SoundOff : _soundImages.SoundOn;
  if (_profileImages.Image) {
    // Cleared first, so a character missing from the list shows no picture instead of the previous
    // profile's. The first match wins.
    _profileImages.Image->sprite = {};
    for (auto& a : _profileImages.Avatars)
      if (a.Character == profile->CharacterProfile) {
        _profileImages.Image->sprite = a.Sprite;
        break;
      }
  }
}
