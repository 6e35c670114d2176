#pragma once
// The active parts of a puzzle. A crater flings the ball once per drawing
// phase (a line drawn over it blocks it for that phase); a log stands still
// until the ball hits it, then falls, goes back at each restart of the
// drawing and freezes where it lies once the puzzle is solved; the goal zone
// wins the puzzle; an out-of-level zone sends the child back to drawing.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

namespace engine {
class RigidBody;
class SkeletonAnimation;
}  // namespace engine

namespace DrawingTheWay {

class Crater : public engine::Component {
 public:
  engine::Vec2 _dir{0, 1};
  float _force = 8;
  bool _once = false;
  static void Fields(engine::FieldList& f);

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void ResetCrater() { _once = false; }
};

class Tronco : public engine::Component {
 public:
  engine::Ref<engine::RigidBody> _rb;
  engine::Vec2 _initPos;
  bool _once = false;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void ResetTronco();
  void Block();
};

class NextLevelZone : public engine::Component {
 public:
  bool _enabled = true;
  engine::Ref<engine::SkeletonAnimation> _skeleton;
  std::vector<std::string> _anims{"jump", "jump2", "win"};
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void Restart() { _enabled = true; }
};

class OutOfLevel : public engine::Component {
 public:
  static void Fields(engine::FieldList&) {}
  void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace DrawingTheWay
