/*
 * Sets a sprite's horizontal scale from the camera's view width, leaving the other axes at 1.
 */
#include "gameframe/movers/HorizontalBackground.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

ENGINE_REGISTER_COMPONENT(HorizontalBackground)

void HorizontalBackground::Start() {
  obj().SetLocalScale(1);
  auto* sr = GetComponent<engine::SpriteRenderer>();
  if (!sr) return;
  const float width = sr->LocalRect().w;
  if (width <= 0) return;
  const engine::Camera* cam = engine::Camera::Main();
  const float h = cam ? cam->halfHeight : engine::View::kDefaultHalfHeight;
  const engine::Vec3 s = obj().LocalScale();
  // With half height 5, aspect 1.6 and a sprite 8 wide, the view is 16 across and the scale
  // becomes 2.
  obj().SetLocalScale(engine::Vec3(2 * h * engine::View::Aspect() / width, s.y, s.z));
}
