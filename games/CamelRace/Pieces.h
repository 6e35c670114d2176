#pragma once
// The camel race board: the swinging arrow the balls leave along, the scoring
// holes, the bobbing creatures that bite at balls, and the zone that removes
// balls leaving the board.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class SkeletonAnimation;
}

namespace CamelRace {

class Arrow : public engine::Component {
 public:
  float _maxAngle = 50;  // degrees either side of straight up
  float _velocity = 70;  // degrees per second
  float _clock = 0;      // seconds of swinging so far
  static void Fields(engine::FieldList& f);

  void Start() override;
  void Update() override;
  // The arrow's angle in degrees, 0 straight up, positive to the left.
  float Angle() const;
};

class Halls : public engine::Component {
 public:
  int _points = 1;
  float _animTime = 0.25f;
  static void Fields(engine::FieldList& f);

  void OnTriggerEnter(engine::Collider* other) override;

 private:
  engine::Routine Capture(engine::Ref<engine::Object> ball);
};

class ObstacleMove : public engine::Component {
 public:
  float _velocity = 0.8f;
  float _range = 0.8f;
  engine::Asset<engine::AudioClip> _bite;
  engine::Ref<engine::SkeletonAnimation> _sa;
  float _initialY = 0;
  float _clock = 0;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

class Destroyer : public engine::Component {
 public:
  static void Fields(engine::FieldList&) {}
  void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace CamelRace
