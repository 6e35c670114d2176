#pragma once
// The child's character in the marble machine race. The finger carries it
// anywhere; let go over a broken machine it starts that machine's repair and
// stands at the machine until the repair ends, let go elsewhere it walks
// back to its place. While carried its own collider is off, so the machine
// under the finger receives the hover.
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class BoxCollider;
class SkeletonAnimation;
}  // namespace engine

class ProgressBar;

namespace MarbleRace {

class CharacterMove : public engine::Component {
 public:
  engine::Ref<engine::BoxCollider> _col;
  engine::Vec2 _initPos;
  engine::Ref<ProgressBar> _progressBar;  // repair progress, shown only while repairing
  engine::Ref<engine::SkeletonAnimation> Skeleton;
  bool _block = false;
  engine::Vec2 _prev;
  bool _dragging = false;   // for the dump
  bool _repairing = false;  // for the dump
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerDrag(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;

  // Run by the machine being repaired; ends when the repair is done.
  engine::Routine Repair();
  void ResetCharacter();
  void EndGame();

 private:
  bool Ignored(bool release) const;
  void Face(bool left);
  void WalkBack();
  engine::Routine IdleAfter(float seconds);
  engine::RoutineHandle _cor, _idle;
};

}  // namespace MarbleRace
