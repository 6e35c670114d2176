#pragma once
// The wolf in the maze: it stands for a while, then walks the maze's path
// graph to a marble it picks at random among those left, which it collects by
// touching it (and any marble it runs over on the way); when its marble is
// gone or reached it stands again. It runs only while the maze is in play.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

namespace engine {
class GridAgent;
}

namespace Pacman {

class Item;

class FSMWolf : public engine::Component {
 public:
  enum class WolfState : int32_t { PAUSE = 0, CATCH_ITEM = 1 };

  WolfState _currState = WolfState::PAUSE;
  engine::Ref<engine::GridAgent> _aiPath;
  float _timer = 0;
  engine::Ref<Item> _item;
  float _normalSpeed = 1.5f;
  float _timePaused = 2;
  float _reachDistance = 0.5f;  // this near its marble counts as reached
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Update() override;

  void Init();
  void ChangeState(WolfState newState);
};

}  // namespace Pacman

ENGINE_ENUM_NAMES(Pacman::FSMWolf::WolfState, "PAUSE", "CATCH_ITEM")
