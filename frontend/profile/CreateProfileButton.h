#pragma once
// The pick screen's "new player" button: opens the create screen.
#include "frontend/menu/AppDefaultButton.h"

namespace ProfileMenu {

class CreateProfileButton : public AppDefaultButton {
 public:
  static void Fields(engine::FieldList& f) { AppDefaultButton::Fields(f); }

 protected:
  void MouseUpAsButtonAction() override;
};

}  // namespace ProfileMenu
