#pragma once
// Objects flowing into the distance: every sprite on this object and below
// loops a move to `_commonPoint` while shrinking to nothing and fading to half,
// each over its own time drawn from `_timeRanges`, starting again from its
// authored place, size and colour on every pass.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

namespace engine {
class SpriteRenderer;
}

class ParallaxDeep : public engine::Component {
 public:
  engine::Vec2 _timeRanges{2, 5};
  engine::Ref<engine::Object> _commonPoint;
  std::vector<engine::Ref<engine::SpriteRenderer>> _childrenObject;
  std::vector<float> _time;
  static void Fields(engine::FieldList& f);
  void Start() override;
};
