#pragma once
// The closing parade: up to three slimed creatures that rise from below the
// screen when the game is won and sink again before the finish flow.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

namespace engine {
class SkeletonAnimation;
}

namespace Tirachinas {

class EndGameEnemies : public engine::Component {
 public:
  static constexpr float kDrop = 6;
  std::vector<engine::Ref<engine::SkeletonAnimation>> _characters;
  std::vector<engine::Vec3> _originalPositions;
  bool _shown = false;  // for the dump
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Show();
  void Hide();

 private:
  void MoveAll(float dy);
};

}  // namespace Tirachinas
