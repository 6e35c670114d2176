/*
 * Handles the target's side of a drop, which DragObject calls after its own Drop. `_canInteract`
 * gates the whole call, and Awake sets it to true whatever value was loaded.
 */
#include "gameframe/dragdrop/DropObject.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"

ENGINE_REGISTER_COMPONENT(DropObject)

void DropObject::Fields(engine::FieldList& f) {
  Dragable::Fields(f);
  f.Add("_objectToAppear", &DropObject::_objectToAppear)
      .Add("_disableAfterDrop", &DropObject::_disableAfterDrop)
      .Add("_canInteract", &DropObject::_canInteract);
}

void DropObject::Awake() {
  Dragable::Awake();
  _canInteract = true;
}

void DropObject::Drop() {
  if (!_canInteract) return;
  if (_objectToAppear) _objectToAppear->SetActive(true);
  // Closed before the listeners run, so a Drop they trigger is already refused.
  if (_disableAfterDrop) _canInteract = false;
  ExecuteOnDrop();
}
