#pragma once
// Shared base of drag pieces and drop targets: a pairing number (a piece fits
// a target of the same Id), the actions of a successful drop and the trigger
// area the two meet through.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/FieldRefs.h"

namespace engine {
class Collider;
}

class Dragable : public engine::Component {
 public:
  int Id = 0;
  engine::Event<> OnDrop;
  engine::Ref<engine::Collider> Col;
  engine::Ref<Dragable> CurrentDragable;  // a piece: the target it last entered
  static void Fields(engine::FieldList& f);

  // Takes the object's collider (a box when it has none) and makes it a trigger.
  void Awake() override;
  virtual void Drop() = 0;
  virtual void ExecuteOnDrop() { OnDrop.Invoke(); }
};
