#pragma once
// Clouds drifting left, each at its own speed; one that passes `minX`
// reappears mirrored on the far side.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

class Clouds : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> clouds;
  float minSpeed = 0.1f, maxSpeed = 0.3f;
  float minX = -17;
  std::vector<float> _speeds;
  static void Fields(engine::FieldList& f);
  void Start() override;
  void Update() override;
};
