/*
 * Looks for an InGameCharacter from the parent object upward once, in Awake, and forwards a press
 * to it only while its `_touchable` flag is set.
 */
#include "gameframe/character/InGameCharacterTouch.h"

#include "gameframe/character/InGameCharacter.h"
#include "platform/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(InGameCharacterTouch)

void InGameCharacterTouch::Fields(engine::FieldList&) {}

void InGameCharacterTouch::Awake() {
  if (obj().Parent()) parent = obj().Parent()->GetComponentInParent<InGameCharacter>();
}

void InGameCharacterTouch::OnPointerDown(const engine::PointerEvent&) {
  if (parent && parent->_touchable) parent->StartTouchAnimation();
}
