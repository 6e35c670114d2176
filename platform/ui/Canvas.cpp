#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/View.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Canvas::Fields(FieldList& f) {
  f.Add("referenceResolution", &Canvas::referenceResolution)
      .Add("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Add("sortingOrder", &Canvas::sortingOrder);
}

float Canvas::ScaleFactor() const {
  float sw = View::ScreenWidth() / std::max(referenceResolution.x, 1.f);
  float sh = View::ScreenHeight() / std::max(referenceResolution.y, 1.f);
  // Blending in log space keeps a screen twice as wide and half as high at scale 1 for 0.5.
  float m = Clamp01(matchWidthOrHeight);
  return std::exp(std::log(sw) * (1 - m) + std::log(sh) * m);
}

Vec2 Canvas::Size() const {
  float s = ScaleFactor();
  return {View::ScreenWidth() / s, View::ScreenHeight() / s};
}

void Canvas::Awake() {
  if (!object()->GetComponent<RectTransform>()) object()->AddComponent<RectTransform>();
}
// Nothing draws canvases yet; the interface layer's drawing system registers them.
void Canvas::OnEnable() {}
void Canvas::OnDisable() {}

ENGINE_REGISTER_COMPONENT(engine::Canvas)

}  // namespace engine
