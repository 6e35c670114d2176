/*
 * Extends the base button with a completed mark and a click that asks the menu controller to open
 * _sceneName.
 */
#include "frontend/menu/MainMenuButton.h"

#include "frontend/menu/MenuController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"

ENGINE_REGISTER_COMPONENT(MainMenu::MainMenuButton)

namespace MainMenu {

void MainMenuButton::Fields(engine::FieldList& f) {
  AppDefaultButton::Fields(f);
  f.Add("_check", &MainMenuButton::_check).Add("Game", &MainMenuButton::Game).Add("_sceneName", &MainMenuButton::_sceneName);
}

void MainMenuButton::SetCheck(bool visible) {
  if (_check) _check->SetActive(visible);
}

// This override replaces the base click, so _onClick is not invoked here.
void MainMenuButton::OnClicked() {
  if (_isPressed) SpringBack();
  PlayClickFeedback();
  // The routine is started on the menu, not on this button.
  if (auto* menu = MenuController::Instance.Get()) menu->StartRoutine(menu->TryToOpenRoutine(_sceneName));
}

}  // namespace MainMenu
