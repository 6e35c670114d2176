#pragma once
// Development helper: moves its object round a circle about where it started,
// so that demo scenes show trails and follow-the-object behaviour.
#include "platform/core/Component.h"
#include "platform/core/Field.h"

namespace Dev {

class Orbit : public engine::Component {
 public:
  float radius = 1;
  float turnsPerSecond = 0.5f;
  static void Fields(engine::FieldList& f);
  void Start() override;
  void Update() override;

 private:
  engine::Vec3 centre_;
  float angle_ = 0;
};

}  // namespace Dev
