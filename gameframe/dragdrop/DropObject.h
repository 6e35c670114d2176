#pragma once
// A drop target: accepts a fitting piece, shows an object and runs its
// actions; with _disableAfterDrop it accepts only one drop.
#include "gameframe/dragdrop/Dragable.h"

class DropObject : public Dragable {
 public:
  engine::Ref<engine::Object> _objectToAppear;
  bool _disableAfterDrop = true;
  bool _canInteract = true;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Drop() override;
  bool CanInteract() const { return _canInteract; }
};
