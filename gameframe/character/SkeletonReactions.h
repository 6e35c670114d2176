#pragma once
// Brings a decorative figure to life: an idle loop, broken every few seconds
// (and on a tap) by a reaction drawn from a list.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

namespace engine {
class SkeletonAnimation;
}

class SkeletonReactions : public engine::Component {
 public:
  engine::Ref<engine::SkeletonAnimation> _skeleton;  // the figure on the same object
  std::string _idleAnim = "idle";
  std::vector<std::string> _listRandomAnims;
  engine::Vec2 _randomTime{4, 10};
  float _maxTime = 0;
  float _timer = 0;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Update() override;
  void OnPointerDown(const engine::PointerEvent& e) override;
  // Plays a random reaction when the figure idles; false when none started.
  bool TryReaction();
};
