#pragma once
// The loading spinner: turns clockwise in steps of `_angle` degrees every
// `_time` seconds, at most one step a frame.
#include "platform/core/Component.h"

namespace engine {
class FieldList;
}

class LoadingGif : public engine::Component {
 public:
  float _angle = 30;
  float _time = 0.1f;
  float _t = 0;
  static void Fields(engine::FieldList& f);
  void Update() override;
};
