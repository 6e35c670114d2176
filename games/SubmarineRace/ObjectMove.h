#pragma once
// Something that drifts through the sea (a collectible marble): a direction
// and a speed drawn on its first frame, an optional random look and a glow
// that pulses.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace SubmarineRace {

class ObjectMove : public engine::Component {
 public:
  engine::Vec3 Direction{-1, 0, 0};
  engine::Vec2 _velocityRange{1.5f, 2.5f};
  engine::Ref<engine::SpriteRenderer> _marble;
  engine::Ref<engine::SpriteRenderer> _effect;
  float _effectTime = 0.8f;
  std::vector<engine::Asset<engine::Sprite>> _marbleSprites;
  float _velocity = 0;
  int _look = -1;  // index of the drawn look
  static void Fields(engine::FieldList& f);

  void Start() override;
  void Update() override;
  void SetVel(float vel) { _velocity = vel; }
  // Any of the looks, the last one included.
  void RandomMarble();
};

}  // namespace SubmarineRace
