#pragma once
// The tutorial hand: a skeletal hand that points, presses ("click"), holds
// ("in") and lets go ("out"), and moves by jumps or eased travels. Games clone
// it from the hub's hand template with Hand::Spawn and drive it directly or
// through a HandInvoker script.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class SkeletonAnimation;
class Template;
}  // namespace engine

class Hand : public engine::Component {
 public:
  // The press pattern wrapped around a move of the hand.
  enum class HandAnimation : int32_t {
    Click = 0,            // move, pause, press
    ClickAndRelease = 1,  // move, pause, press, release
    Hold = 2,             // press and hold, then move (a drag)
    Idle = 3,             // lift the finger, then move
    HoldAndRelease = 4,   // press and hold, move, release (a drag and drop)
  };

  static void Fields(engine::FieldList& f);

  // Clones the hand template at `worldPosition`. Throws std::invalid_argument
  // (naming the object) when the clone has no Hand or no skeletal animation
  // among its children; the clone is destroyed then.
  static Hand* Spawn(const engine::Template& handTemplate, engine::Vec3 worldPosition, engine::Object* parent = nullptr);

  void Awake() override;

  // Each routine waits, starts its animation on track 0 and ends at once.
  engine::Routine Click(float timing = 0.5f);
  engine::Routine Hold();
  engine::Routine Release(float timing = 0.5f);
  engine::Routine Idle();

  // Jumps to `destination` (world) and ends one frame later.
  static engine::Routine Teleport(engine::Ref<Hand> hand, engine::Vec3 destination);
  // Eases x and y to `destination` (world) with OUT_QUAD; z stays. The tween
  // is remembered as the active one.
  static engine::RoutineHandle Travel(Hand* hand, float time, engine::Vec3 destination);
  // Stops the active travel, if any, where it is.
  void StopActiveTween();

  engine::SkeletonAnimation* Skeleton() const;
  bool HasSkeleton() const { return static_cast<bool>(_skeleton); }
  const engine::RoutineHandle& ActiveTween() const { return _activeTween; }

 private:
  engine::Routine PlayAfter(float seconds, std::string animation);
  engine::Ref<engine::SkeletonAnimation> _skeleton;
  engine::RoutineHandle _activeTween;
};

ENGINE_ENUM_NAMES(Hand::HandAnimation, "Click", "ClickAndRelease", "Hold", "Idle", "HoldAndRelease")
