/*
 * Runs the language picker from wiring its buttons to taking itself down. On start it puts the
 * current language's button first, switches the canvas to its language state, raises the static
 * LanguageOpened flag and fades in the tint. Control then leaves in one of two ways: Close moves
 * the window off and removes the subscene after a delay, while a language button changes the
 * profile's language and loads a scene.
 */
#include "frontend/language/LanguageController.h"

#include "app/anim/CodeAnimation.h"
#include "app/hub/Main.h"
#include "app/quenby/Routines.h"
#include "app/scenes/ManagerScenes.h"
#include "app/scenes/Transition.h"
#include "app/sound/ManagerSound.h"
#include "frontend/canvas/CanvasController.h"
#include "frontend/menu/AppDefaultButton.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "playerdata/ManagerUser.h"

ENGINE_REGISTER_COMPONENT(Language::LanguageController)

namespace Language {

void LanguageController::LanguageButton::Fields(engine::FieldList& f) {
  f.Add("Language", &LanguageButton::Language).Add("Button", &LanguageButton::Button);
}

void LanguageController::Fields(engine::FieldList& f) {
  f.Add("_outAnimationTime", &LanguageController::_outAnimationTime)
      .Add("_subsceneParent", &LanguageController::_subsceneParent)
      .Add("_window", &LanguageController::_window)
      .Add("_narration", &LanguageController::_narration)
      .Add("_tintImage", &LanguageController::_tintImage)
      .Add("_languageButtons", &LanguageController::_languageButtons)
      .Add("_backButton", &LanguageController::_backButton)
      .Add("_color1", &LanguageController::_color1)
      .Add("_color2", &LanguageController::_color2)
      .Add("_closed", &LanguageController::_closed);
}

void LanguageController::Awake() {
  if (!_subsceneParent) _subsceneParent = object();
  for (auto& entry : _languageButtons) {
    if (!entry.Button) continue;
    AppDefaultButton* b = entry.Button.Get();
    // The callback holds raw pointers to this controller and the button, so it is added with this
    // as its owner, the key by which OnDestroy takes it off again.
    b->_onClick.Add([this, b] { CallbackLenguageButton(b); }, this);
  }
  if (_backButton) _backButton->_onClick.Add([this] { CallbackClose(); }, this);
}

void LanguageController::OnDestroy() {
  // However the window goes (closed, a language picked, its scene unloaded),
  // the back key works again.
  LanguageOpened = false;
  for (auto& entry : _languageButtons)
    if (entry.Button) entry.Button->_onClick.RemoveAll(this);
  if (_backButton) _backButton->_onClick.RemoveAll(this);
}

void LanguageController::Start() {
  auto profile = Main::CurrentProfile();
  if (profile && !_languageButtons.empty()) {
    // Entry 0 already stands first, so the search starts at 1. A match at index 2 makes buttons 0
    // and 2 trade places on screen while the list keeps its order; without a match the authored
    // layout stays.
    for (size_t i = 1; i < _languageButtons.size(); ++i) {
      if (_languageButtons[i].Language != profile->Language()) continue;
      engine::Object* first = _languageButtons[0].Button ? _languageButtons[0].Button->object() : nullptr;
      engine::Object* found = _languageButtons[i].Button ? _languageButtons[i].Button->object() : nullptr;
      if (first && found) {
        engine::Vec3 a = first->Position(), b = found->Position();
        first->SetPosition(b);
        found->SetPosition(a);
      }
      break;
    }
  }
  if (CanvasController::Instance) CanvasController::Instance->ApplyCanvasState(CanvasController::CanvasState::ON_LANGUAGE);
  LanguageOpened = true;
  if (_narration) ManagerSound::PlayNarration(_narration.ptr, true);
  if (_tintImage) {
    // The image's authored colour replaces any _color2 from the scene data, and Close later blends
    // from it back to _color1.
    _color2 = _tintImage->color;
    _tint = StartRoutine(BlendTint(_color1, _color2));
  }
}

void LanguageController::Update() {
  if (engine::Input::BackPressed()) Close();
}

engine::Routine LanguageController::BlendTint(engine::Color from, engine::Color to) {
  constexpr float kTime = 0.3f;
  float elapsed = 0;
  while (elapsed < kTime) {
    if (_tintImage) _tintImage->color = engine::Color::Lerp(from, to, elapsed / kTime);
    co_await engine::Wait::NextFrame();
    elapsed += engine::Time::DeltaTime();
  }
  if (_tintImage) _tintImage->color = to;
}

void LanguageController::CallbackClose() { Close(); }

void LanguageController::Close() {
  // The back key and the close button both end up here while the window lives on for 1.5 s, so a
  // second press must not start a second removal.
  if (_closed) return;
  _closed = true;
  if (_backButton) _backButton->Enable(false);
  if (Main::Instance) ManagerSound::PlaySound(Main::Instance->ClickButtonMenu.ptr, false);
  if (_window && CodeAnimation::Instance)
    CodeAnimation::Instance->Animate(_window.Get(), _outAnimationTime, CodeAnimation::CurveType::IN_OUT_ELASTIC, 0, {},
                                     {}, {}, {}, 10.f);
  // Two running blends would both write the image's colour, so the opening one is stopped first.
  _tint.Stop();
  if (_tintImage) _tint = StartRoutine(BlendTint(_color2, _color1));
  // The delayed step captures its own reference to the root and not this, so it touches no member
  // of the controller; it tests the root because a scene change may have removed it already.
  engine::Ref<engine::Object> root = _subsceneParent;
  engine::Routines::Start(nullptr, Quenby::Routines::Do(1.5f, [root] {
                            LanguageOpened = false;
                            if (root) {
                              root->SetActive(false);
                              engine::Destroy(root.Get());
                            }
                            if (CanvasController::Instance)
                              CanvasController::Instance->ApplyCanvasState(CanvasController::CanvasState::ON_MENU);
                          }));
}

void LanguageController::CallbackLenguageButton(AppDefaultButton* button) {
  const LanguageButton* entry = nullptr;
  for (auto& e : _languageButtons)
    if (e.Button.Get() == button) entry = &e;
  if (!entry) return;
  const std::string code = entry->Language;
  if (Main::Instance) ManagerSound::PlaySound(Main::Instance->ClickButtonMenu.ptr, false);
  ManagerSound::StopNarration();
  // The new language is stored before the scene loads, because labels look up the profile's
  // language when they start.
  ManagerUser::ChangeLanguage(code);
  if (Main::Instance) Main::Instance->OnLanguageChange(code);
  engine::Log::Info("Language changed to: " + code);
  LanguageOpened = false;
  Transition::Load(ManagerScenes::ActiveScene == "Lobby" ? "Lobby" : "MenuScene");
}

}  // namespace Language
