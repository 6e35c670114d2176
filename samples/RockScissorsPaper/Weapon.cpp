/*
 * Turns a press on a weapon into an answer for the shared controller.
 */
#include "samples/RockScissorsPaper/Weapon.h"

#include "samples/RockScissorsPaper/Controller.h"
#include "app/anim/CodeAnimation.h"
#include "platform/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(RockScissorsPaper::Weapon)

namespace RockScissorsPaper {

void Weapon::Fields(engine::FieldList& f) { f.Add("id", &Weapon::id); }

void Weapon::Awake() { _restScale = obj().LocalScale(); }

void Weapon::OnPointerDown(const engine::PointerEvent&) {
  // Outside an open round a press gives neither the pop nor an answer.
  if (!controller || !controller->expectingAnswer) return;
  if (CodeAnimation::Instance) {
    // Starts from the saved rest scale, so quick repeated presses do not shrink it further.
    obj().SetLocalScale(engine::Vec3(_restScale.x * 0.85f, _restScale.y * 0.85f, _restScale.z));
    CodeAnimation::Instance->Animate(object(), 0.3f, CodeAnimation::CurveType::OUT_BACK, 0, _restScale.x, _restScale.y);
  }
  controller->WeaponPressed(id);
}

}  // namespace RockScissorsPaper
