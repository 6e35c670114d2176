#pragma once
// The diver group: takes the creatures' and collectibles' contacts, is
// knocked back by a hit, blinks and cannot be hurt while it recovers.
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class SkeletonAnimation;
}

namespace SubmarineRace {

class PlayerController : public engine::Component {
 public:
  float _animTime = 0.5f;  // knock-back time
  float _initialX = 0;     // where the group swims; taken after the controller has placed it
  bool Inmortal = false;
  engine::Ref<engine::SkeletonAnimation> _renderer;  // blinks while recovering
  engine::Ref<engine::SkeletonAnimation> _skeleton;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void TakeInitialX();
  engine::Routine HitPlayer();
  engine::Routine Intermitent();
};

}  // namespace SubmarineRace
