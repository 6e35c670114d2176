/*
 * Drives the main menu from loading to the choice of a game. Awake disables the buttons; Start
 * checks the profile, marks completed games, picks the narration, fills the two jars and runs
 * AnimationIn, which enables the buttons after 2 s. A tapped MainMenuButton reaches this
 * controller through Instance and starts TryToOpenRoutine, which locks the menu and hands over to
 * OpenGame for the delayed scene load.
 */
#include "frontend/menu/MenuController.h"

#include "app/anim/CodeAnimation.h"
#include "app/hub/Main.h"
#include "app/quenby/Utils.h"
#include "app/scenes/Transition.h"
#include "app/sound/ManagerSound.h"
#include "frontend/canvas/CanvasController.h"
#include "frontend/menu/MainMenuButton.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "playerdata/ManagerUser.h"
#include "playerdata/ProfileManager.h"

ENGINE_REGISTER_COMPONENT(MainMenu::MenuController)

namespace MainMenu {

using Profiles::GameData;

void MenuController::Fields(engine::FieldList& f) {
  f.Add("_menuButtons", &MenuController::_menuButtons)
      .Add("_wolfJar", &MenuController::_wolfJar)
      .Add("_pelloJar", &MenuController::_pelloJar)
      .Add("_jarIcon", &MenuController::_jarIcon)
      .Add("_narration", &MenuController::_narration)
      .Add("_firstNarration", &MenuController::_firstNarration)
      .Add("_music", &MenuController::_music)
      .Add("PanelBlockAnyInteraction", &MenuController::PanelBlockAnyInteraction);
}

void MenuController::Awake() {
  Instance = this;
  if (PanelBlockAnyInteraction) PanelBlockAnyInteraction->SetActive(false);
  SetAllButtonsEnabled(false);
}

void MenuController::OnDestroy() {
  // Another controller may have taken Instance in its Awake by now; clearing it then would cut off
  // the newer one.
  if (Instance.Get() == this) Instance = nullptr;
}

void MenuController::SetAllButtonsEnabled(bool enabled) {
  for (auto& b : _menuButtons)
    if (b) b->Enable(enabled);
}

void MenuController::Start() {
  auto profile = Main::CurrentProfile();
  auto& registry = Profiles::ProfileManager::Instance();
  if (!profile || !profile->Created || !registry.CheckProfileExists(profile)) {
    // The games belong to a created profile: without one the child makes or picks one first.
    engine::Log::Warning("Main menu without a created profile: going to the profile menu");
    leaving_ = true;
    if (PanelBlockAnyInteraction) PanelBlockAnyInteraction->SetActive(true);
    Transition::Load("ProfileMenu");
    // The buttons stay disabled from Awake, since AnimationIn is not reached.
    return;
  }
  // AnimationIn grows the buttons from this zero scale.
  for (auto& b : _menuButtons)
    if (b) b->object()->SetLocalScale(engine::Vec3(0, 0, 0));
  if (_jarIcon && Main::Instance) _jarIcon->SetSprite(Main::Instance->GetProfileJarIcon());
  ManagerSound::PlayMusic(_music.ptr, false);
  if (CanvasController::Instance) CanvasController::Instance->ApplyCanvasState(CanvasController::CanvasState::ON_MENU);
  int completed = 0;
  for (auto& b : _menuButtons) {
    if (!b) continue;
    bool done = registry.CheckGameState(profile, b->Game) == GameData::GameState::COMPLETED;
    b->SetCheck(done);
    if (done) ++completed;
  }
  const int n = static_cast<int>(_menuButtons.size());
  // None completed plays the first narration, some completed the usual one; when the count equals
  // n, neither is started.
  if (completed == 0)
    ManagerSound::PlayNarration(_firstNarration.ptr, true);
  else if (completed < n)
    ManagerSound::PlayNarration(_narration.ptr, true);
  PrepareJars();
  StartRoutine(AnimationIn());
}

void MenuController::PrepareJars() {
  auto profile = Main::CurrentProfile();
  int c = 0;
  if (profile)
    for (const auto& g : *profile->Games)
      if (g.State == GameData::GameState::COMPLETED) ++c;
  // Switches on the first slots under the jar's first child and hides the rest. With 3 games
  // completed, _pelloJar shows slots 0 to 2 and _wolfJar shows NUMBER_OF_GAMES - 3; the second
  // loop limit covers a jar with fewer slots.
  auto fill = [](const engine::Ref<engine::Object>& jar, int shown) {
    if (!jar || jar->Children().empty()) return;
    const auto& slots = jar->Children().front()->Children();
    for (int i = 0; i < NUMBER_OF_GAMES && i < static_cast<int>(slots.size()); ++i)
      slots[static_cast<size_t>(i)]->SetActive(i < shown);
  };
  fill(_pelloJar, c);
  fill(_wolfJar, NUMBER_OF_GAMES - c);
}

engine::Routine MenuController::AnimationIn() {
  // Shuffles the member list itself, so the buttons pop up in random order; their positions do not
  // change.
  Quenby::Utils::ShuffleArray(_menuButtons);
  for (size_t i = 0; i < _menuButtons.size(); ++i) {
    if (!_menuButtons[i] || !CodeAnimation::Instance) continue;
    CodeAnimation::Instance->Animate(_menuButtons[i]->object(), 0.7f, CodeAnimation::CurveType::OUT_ELASTIC,
                                     0.1f * static_cast<float>(i), 1.f, 1.f, 1.f);
  }
  // Entry i starts at 0.1 * i and takes 0.7 s, so the wait covers up to 14 entries: 1.3 + 0.7 = 2.
  co_await engine::Wait::Seconds(2.f);
  SetAllButtonsEnabled(true);
}

engine::Routine MenuController::TryToOpenRoutine(std::string gameName) {
  SetAllButtonsEnabled(false);
  if (PanelBlockAnyInteraction) PanelBlockAnyInteraction->SetActive(true);
  StartRoutine(OpenGame(gameName));
  co_return;
}

// The name is taken by value, so the coroutine keeps its own copy while it waits.
engine::Routine MenuController::OpenGame(std::string gameName) {
  co_await engine::Wait::Seconds(0.42f);
  if (gameName.empty()) co_return;
  engine::Log::Info("Loading: " + gameName);
  Transition::Load(gameName);
  ManagerUser::DataSave();
}

}  // namespace MainMenu
