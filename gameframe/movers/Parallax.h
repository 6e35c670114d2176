#pragma once
// A decoration layer whose objects drift along `_direction`, each at its own
// speed drawn from `_speedRanges`, and wrap around the camera's view: one
// that leaves the view on the far side by `_exitView` (in view units, 0 to 1
// across the screen) comes back at `_secondExitView` on the other side.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class Camera;
}

class Parallax : public engine::Component {
 public:
  engine::Vec2 _speedRanges{0.2f, 0.9f};
  engine::Vec3 _direction{-1, 0, 0};
  float _exitView = 0.3f;
  float _secondExitView = 1.3f;
  std::vector<engine::Ref<engine::Object>> _childrenObject;
  engine::Ref<engine::Camera> _cam;
  std::vector<float> _speed;
  bool _left = false, _top = false;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Start() override;
  void Update() override;
  // Slows the layer down to a stop over 1 s.
  virtual void Stop();

 protected:
  // Every object below this one, at any depth.
  virtual void CollectChildren();
  void CollectDirectChildren();
  // The world width of a tile's sprite (0 without one).
  static float SpriteWidth(const engine::Object* o);
  engine::Routine SlowDown();
  engine::Routine SlowDownSingle(float* speed);
};
