#pragma once
// One marble on a floor cell of the maze. It pops up with its collider off,
// takes a look from its list, switches the collider on and starts pulsing
// after a short random wait. Its picture is a child object and the pulse
// scales only the picture, so the trigger keeps its size; the marble's body
// is static until it lands in a pot. The first marble or wolf to touch it collects it
// (once, whoever is reported first); in a pot it becomes an ordinary falling
// body.
#include "gameframe/level/MinimumList.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"

namespace engine {
class CircleCollider;
class ParticleSystem;
class RigidBody;
class SpriteRenderer;
}  // namespace engine

namespace Pacman {

class Item : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> _particles;
  MinimumList<engine::Asset<engine::Sprite>, 1> _sprites;
  float _multiplyScale = 1.5f;
  float InitScale = 0.8f;
  engine::Ref<engine::CircleCollider> _col;
  engine::Ref<engine::SpriteRenderer> _sp;
  float _scale = 1;
  engine::RoutineHandle _rout;
  bool Caught = false;
  engine::Ref<engine::RigidBody> _rb;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;

  engine::Routine Prepare(float wait);
  void AddToPot();
  // Ends the pulse where it is: the marble keeps the size it is seen at.
  void StopPulse();
  // Shown look (index into _sprites).
  int Look() const { return _look; }

 private:
  void TakeParts();
  int _look = -1;
};

}  // namespace Pacman
