#pragma once
// One round marker in the goal: it pops up, its inner disc fills as its timer
// runs, then it ticks and pulses; a press before it runs out is a save, a
// point that runs out is a goal for the wolf.
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace Penalty {

class GoalPoint : public engine::Component {
 public:
  bool _disabled = false;
  bool Shot = false;
  engine::Ref<engine::Object> _sprite;
  float _size = 1.25f;
  static void Fields(engine::FieldList& f);

  void Setup(float time);
  void Touched();
  void Disable();
  void StopTimer() { _routine.Stop(); }
  engine::RoutineHandle _cor;
  void OnPointerDown(const engine::PointerEvent& e) override;

 private:
  engine::Routine SetupRoutine(float time);
  engine::Routine Timer(float time);
  engine::RoutineHandle _routine;
};

}  // namespace Penalty
