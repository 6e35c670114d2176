/*
 * Gives four machines their own arrival and work animations by overriding Machine's routines. Each
 * arrival passes Arrive an angle and two flags; the first machine's angle is fixed in code, while
 * the others read a registered _rotation field. Each work routine awaits its own clip through
 * PlayOnce before it hands over to Machine::UpdateAnimation, so the shared part runs last.
 */
#include "games/MarbleRace/MachineVariants.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"

ENGINE_REGISTER_COMPONENT(MarbleRace::FirstMachine)
ENGINE_REGISTER_COMPONENT(MarbleRace::SecondMachine)
ENGINE_REGISTER_COMPONENT(MarbleRace::ThirdMachine)
ENGINE_REGISTER_COMPONENT(MarbleRace::FourthMachine)

namespace MarbleRace {

// ---- the wheel ---------------------------------------------------------------

engine::Routine FirstMachine::StartAnimation() { co_await Arrive(980, false, false); }

engine::Routine FirstMachine::UpdateAnimation() {
  co_await PlayOnce("marble");
  co_await Machine::UpdateAnimation();
}

// ---- the second machine ------------------------------------------------------------

void SecondMachine::Fields(engine::FieldList& f) {
  Machine::Fields(f);
  f.Add("_rotation", &SecondMachine::_rotation);
}

engine::Routine SecondMachine::StartAnimation() { co_await Arrive(_rotation, false, false); }

engine::Routine SecondMachine::UpdateAnimation() {
  co_await PlayOnce(MarbleString);
  co_await Machine::UpdateAnimation();
}

// ---- the conveyor: the marble drops onto it ------------------------------------------

void ThirdMachine::Fields(engine::FieldList& f) {
  Machine::Fields(f);
  f.Add("_rotation", &ThirdMachine::_rotation);
}

engine::Routine ThirdMachine::StartAnimation() { co_await Arrive(_rotation, true, true); }

engine::Routine ThirdMachine::UpdateAnimation() {
  co_await PlayOnce(MarbleString);
  co_await Machine::UpdateAnimation();
}

// ---- the tube: the marble comes out at the exit ------------------------------------

void FourthMachine::Fields(engine::FieldList& f) {
  Machine::Fields(f);
  f.Add("_rotation", &FourthMachine::_rotation);
}

void FourthMachine::FirstFrame() {
  Machine::FirstFrame();
  if (!GeneralSkeleton) return;
  // Zero mix times make these switches cut over at once instead of blending two poses.
  GeneralSkeleton->SetMix(IdleString, "crash", 0);
  GeneralSkeleton->SetMix("crash", IdleString, 0);
  GeneralSkeleton->SetMix(IdleString, MarbleString, 0);
}

engine::Routine FourthMachine::StartAnimation() { co_await Arrive(_rotation, false, false); }

engine::Routine FourthMachine::UpdateAnimation() {
  // The marble travels inside the tube while it works.
  engine::Ref<engine::Object> marble = MarbleObject();
  auto* sprite = marble ? marble->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (sprite) sprite->SetEnabled(false);
  co_await PlayOnce(MarbleString);
  // The move happens while the sprite is still off, so the jump to the exit is not seen. The
  // marble keeps its own z and with it its depth; without an EndPos it stays put.
  if (marble && EndPos) marble->SetPosition(engine::Vec3(EndPos->Position2(), marble->Position().z));
  // The marble is tested again because it may have gone during the awaited clip, and sprite is a
  // plain pointer into it.
  if (marble && sprite) sprite->SetEnabled(true);
  co_await Machine::UpdateAnimation();
}

}  // namespace MarbleRace
