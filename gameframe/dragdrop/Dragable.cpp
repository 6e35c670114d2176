/*
 * Registers the shared fields and prepares the trigger collider in Awake, which both derived
 * classes call before their own setup.
 */
#include "gameframe/dragdrop/Dragable.h"

#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"

void Dragable::Fields(engine::FieldList& f) { f.Add("Id", &Dragable::Id).Add("Col", &Dragable::Col); }

void Dragable::Awake() {
  if (!Col) Col = GetComponent<engine::Collider>();
  if (!Col) Col = object()->AddComponent<engine::BoxCollider>();
  Col->isTrigger = true;
  Col->Refresh();
}
