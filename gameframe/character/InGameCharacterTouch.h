#pragma once
// Put on an in-game character's figure: a tap on the figure's collider asks the
// character above it for its tap reaction.
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

class InGameCharacter;

class InGameCharacterTouch : public engine::Component {
 public:
  engine::Ref<InGameCharacter> parent;  // found among the ancestors when created
  static void Fields(engine::FieldList& f);
  void Awake() override;
  void OnPointerDown(const engine::PointerEvent& e) override;
};
