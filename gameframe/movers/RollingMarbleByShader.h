#pragma once
// Makes a marble look as if it rolls by scrolling its texture: every frame
// while the body moves, the texture object turns about the view axis to the
// direction of motion, and _offsetX falls by min(vx^2 + vy^2, 3) x frame time.
// Our sprites have no material parameters: the offset goes to the texture
// sprite's tiled offset (x, in tiles), so the sprite must be drawn Tiled and
// sit inside a circle mask the size of the marble (maskInteraction
// VisibleInsideMask). Masks apply to every masked renderer, so marbles drawn
// this way must not overlap other masked pictures.
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

namespace engine {
class RigidBody;
class SpriteRenderer;
}  // namespace engine

class RollingMarbleByShader : public engine::Component {
 public:
  engine::Ref<engine::RigidBody> _rb;   // the body on this object when unset
  engine::Ref<engine::Object> _texture;
  engine::Ref<engine::SpriteRenderer> _sp;  // the sprite on _texture when unset
  float _offsetX = 0;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Update() override;
};
