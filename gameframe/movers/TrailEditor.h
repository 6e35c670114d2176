#pragma once
// Keeps a trail lively: on every frame whose number is a multiple of
// _interval, unless a change is under way, it draws a new lifetime between
// the two _timeMin bounds and blends the trail's lifetime to it over 0.3 s.
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class TrailRenderer;
}

class TrailEditor : public engine::Component {
 public:
  static constexpr float kBlendTime = 0.3f;
  engine::Ref<engine::TrailRenderer> _tr;  // the trail on this object when unset
  engine::Vec2 _timeMin{0.2f, 0.5f};
  int _interval = 10;
  bool _block = false;  // a change is under way
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Update() override;
  // A blend cut short by switching off must not block the next one.
  void OnDisable() override { _block = false; }

 private:
  engine::Routine Blend(float to);
};
