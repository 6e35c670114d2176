#pragma once
// A sea creature (tag "Enemy"): swims left at a speed drawn on its first
// frame and is removed after _timeAlive s; a hit sends it up and away faster.
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/skeleton/SkeletonData.h"

namespace engine {
class SkeletonAnimation;
}

namespace SubmarineRace {

class EnemyController : public engine::Component {
 public:
  engine::Vec2 _velocityRange{2, 3};
  float _timeAlive = 12;
  engine::Ref<engine::SkeletonAnimation> _skeleton;
  float _multiplyVel = 1.5f;
  float _velocity = 0;
  std::vector<engine::Asset<engine::SkeletonData>> _looks;  // one drawn per creature; may be empty
  bool _hit = false;
  static void Fields(engine::FieldList& f);

  void Start() override;
  void Update() override;
  void Hit();
  void MultiplyVel(std::optional<float> multiplier = {});
};

}  // namespace SubmarineRace
