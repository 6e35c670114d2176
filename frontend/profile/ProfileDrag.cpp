/*
 * Carries an avatar by the point where it was grabbed and passes drag events on to the menu and
 * the button. The pointer and drop overrides call DragObject first, so its state is up to date
 * when they read it. Entering and leaving a drop object drive the bin, and a drop starts
 * RemoveProfile on the menu.
 */
#include "frontend/profile/ProfileDrag.h"

#include "frontend/profile/ProfileButton.h"
#include "frontend/profile/ProfileMenuController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/input/PointerEvent.h"

ENGINE_REGISTER_COMPONENT(ProfileMenu::ProfileDrag)

namespace ProfileMenu {

void ProfileDrag::Fields(engine::FieldList& f) {
  DragObject::Fields(f);
  f.Add("_character", &ProfileDrag::_character);
}

void ProfileDrag::Start() { _profileButton = GetComponent<ProfileButton>(); }

void ProfileDrag::OnPointerDown(const engine::PointerEvent& e) {
  DragObject::OnPointerDown(e);
  _grabOffset = IsDragging() ? object()->Position2() - e.world : engine::Vec2{};
}

void ProfileDrag::OnPointerDrag(const engine::PointerEvent& e) {
  DragObject::OnPointerDrag(e);
  if (!IsDragging() || IsBlocked()) return;
  const engine::Vec3 p = object()->Position();
  // Relies on the base call having just put the object at the pointer. A figure at (2, 1) touched
  // at (2.5, 3) has the offset (-0.5, -2), so with the finger at (4, 3) it stands at (3.5, 1).
  object()->SetPosition(engine::Vec3(p.x + _grabOffset.x, p.y + _grabOffset.y, p.z));
}

void ProfileDrag::ExecuteOnDrop() {
  DragObject::ExecuteOnDrop();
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
