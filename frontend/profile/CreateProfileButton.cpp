/*
 * A tap runs the shared button behaviour first, then starts the create-screen routine on the menu
 * controller, or stops there when no controller exists.
 */
#include "frontend/profile/CreateProfileButton.h"

#include "frontend/profile/ProfileMenuController.h"
#include "platform/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(ProfileMenu::CreateProfileButton)

namespace ProfileMenu {

void CreateProfileButton::MouseUpAsButtonAction() {
  AppDefaultButton::MouseUpAsButtonAction();
  if (auto* menu = ProfileMenuController::Instance.Get()) menu->StartRoutine(menu->CreateProfileScreen());
}

}  // namespace ProfileMenu
