/*
 * Connects the drag events of an avatar to the menu controller and to the button on the same
 * object. The drop, return, enter and exit handlers run the DragObject behaviour first and then
 * add their own step. Calls to the controller are skipped when none exists.
 */
#include "frontend/profile/ProfileDrag.h"

#include "frontend/profile/ProfileButton.h"
#include "frontend/profile/ProfileMenuController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"

ENGINE_REGISTER_COMPONENT(ProfileMenu::ProfileDrag)

namespace ProfileMenu {

void ProfileDrag::Fields(engine::FieldList& f) {
  DragObject::Fields(f);
  f.Add("_character", &ProfileDrag::_character);
}

void ProfileDrag::Start() { _profileButton = GetComponent<ProfileButton>(); }

void ProfileDrag::ExecuteOnDrop() {
  DragObject::ExecuteOnDrop();
  // Comes after the base handler, so the avatar is active whatever that did to it. RemoveProfile
  // only opens a question, and the profile still exists at this point.
  object()->SetActive(true);
  if (auto* menu = ProfileMenuController::Instance.Get()) menu->StartRoutine(menu->RemoveProfile(_character));
}

void ProfileDrag::ReturnedToStart() {
  DragObject::ReturnedToStart();
  if (_profileButton) _profileButton->DragReturned();
}

void ProfileDrag::EnterDropObject() {
  DragObject::EnterDropObject();
  if (auto* menu = ProfileMenuController::Instance.Get()) menu->BinAnimation(true);
}

void ProfileDrag::ExitDropObject() {
  DragObject::ExitDropObject();
  if (auto* menu = ProfileMenuController::Instance.Get()) menu->BinAnimation(false);
}

}  // namespace ProfileMenu
