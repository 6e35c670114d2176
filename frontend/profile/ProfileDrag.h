#pragma once
// The drag piece of a pick-screen avatar: over the bin it opens the bin,
// dropped on it it asks to delete the profile, back at its slot it lets its
// button count taps again. It is carried by the point where the finger took it.
#include "gameframe/dragdrop/DragObject.h"
#include "playerdata/Profile.h"

namespace ProfileMenu {

class ProfileButton;

class ProfileDrag : public DragObject {
 public:
  Profiles::Profile::Character _character = Profiles::Profile::Character::Pello;
  engine::Ref<ProfileButton> _profileButton;
  static void Fields(engine::FieldList& f);

  void Start() override;
  void ExecuteOnDrop() override;
  void ReturnedToStart() override;
  void EnterDropObject() override;
  void ExitDropObject() override;
  // The figure stays under the finger where it was taken (its head, its
  // chest), instead of jumping to put its feet there.
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerDrag(const engine::PointerEvent& e) override;

 private:
  engine::Vec2 _grabOffset;
};

}  // namespace ProfileMenu
