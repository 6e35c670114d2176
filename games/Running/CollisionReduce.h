#pragma once
// A stopper: the ground or the ceiling. While the aircraft touches it the
// world stops and the wolf catches up.
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

namespace Running {

class CollisionReduce : public engine::Component {
 public:
  bool _forcePosition = true;
  float _yViewportPos = 0;
  bool _touching = false;
  int _contacts = 0;  // times the aircraft touched it
  static void Fields(engine::FieldList& f);

  void Start() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  void OnCollisionStay(const engine::Collision& c) override;
  void OnCollisionExit(const engine::Collision& c) override;
};

}  // namespace Running
