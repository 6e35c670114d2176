#pragma once
// The options drop-down of the top bar: a button that drops its items (the
// sound toggle and the language button) one below the other, and folds them
// back behind itself.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class Button;
}

class DropDown : public engine::Component {
 public:
  bool Opened = false;
  engine::Ref<engine::Button> DropDownButton;
  engine::Ref<engine::Object> _dropdownItemsParent;
  float _dropdownAnimTime = 1;
  float _dropdownSpacing = 0;
  std::vector<engine::Ref<engine::Button>> _dropdownItems;  // collected when created
  float _dropdownItemHeight = 0;
  std::vector<engine::RoutineHandle> _tweens;  // the items' running drop or fold moves
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Start() override;

  engine::Routine Drop();
  engine::Routine Fold();
  void InstantFold();
  void ToogleDropdownItems(bool visible);
  void ToogleDropdownButtons(bool interactable);

 private:
  void StopTweens();
};
