#pragma once
// One tappable weapon of the rock, scissors, paper game; it tells the
// controller its id when pressed and pops a little.
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

namespace RockScissorsPaper {

class Controller;

class Weapon : public engine::Component {
 public:
  static inline engine::Ref<Controller> controller;  // set by the controller when it is created
  int id = 0;                                         // 0 to 2
  static void Fields(engine::FieldList& f);
  void Awake() override;
  void OnPointerDown(const engine::PointerEvent& e) override;

 private:
  engine::Vec3 _restScale{1, 1, 1};
};

}  // namespace RockScissorsPaper
