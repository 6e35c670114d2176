#pragma once
// The child's aircraft: its engine flames and its trigger, which reports the
// items it flies into to the controller.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

namespace engine {
class RigidBody;
class SkeletonAnimation;
}  // namespace engine

namespace Running {

class Player : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SkeletonAnimation>> _engines;
  engine::Ref<engine::RigidBody> RB2D;
  int _hits = 0, _boosts = 0;  // items met, for the dump
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;

  // Full flame; with `temporary` it goes back to idle 0.7 s later.
  void AccelerateEngine(bool temporary);
  void DeAccelerateEngine();
};

}  // namespace Running
