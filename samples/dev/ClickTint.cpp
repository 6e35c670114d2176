/*
 * Counts presses and clicks separately and colours a DebugRect on the same object by the click
 * count.
 */
#include "samples/dev/ClickTint.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/DebugRect.h"
#include "platform/core/Object.h"
#include "platform/log/Log.h"

namespace Dev {

void ClickTint::Fields(engine::FieldList& f) {
  f.Add("clicks", &ClickTint::clicks).Add("presses", &ClickTint::presses);
}

void ClickTint::OnPointerDown(const engine::PointerEvent&) { ++presses; }

void ClickTint::OnPointerClick(const engine::PointerEvent&) {
  ++clicks;
  // The count has already gone up, so click 1 is odd and gives red, click 2 green; without a
  // DebugRect the clicks still count.
  if (auto* r = GetComponent<engine::DebugRect>()) r->color = clicks % 2 ? engine::Color(0.95f, 0.3f, 0.3f) : engine::Color(0.3f, 0.8f, 0.4f);
  engine::Log::Info(obj().name + " clicked " + std::to_string(clicks) + " times");
}

}  // namespace Dev

ENGINE_REGISTER_COMPONENT(Dev::ClickTint)
