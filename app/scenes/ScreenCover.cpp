/*
 * Stretches an object's sprite over what the main camera sees. Awake makes sure there is a sprite
 * to stretch, and Fit works out position and scale afresh on each call, so nothing is remembered
 * between frames.
 */
#include "app/scenes/ScreenCover.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/View.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

ENGINE_REGISTER_COMPONENT(ScreenCover)

namespace {
std::shared_ptr<engine::Sprite> WhiteSquare() {
  // Kept for the whole process: textures are released with the renderer.
  static auto* sprite = new std::shared_ptr<engine::Sprite>(engine::Sprite::Solid({1, 1, 1, 1}, 8, 8, {0.5f, 0.5f}, 8, {1, 1}));
  return *sprite;
}
}  // namespace

void ScreenCover::Fields(engine::FieldList& f) { f.Add("margin", &ScreenCover::margin); }

void ScreenCover::Awake() {
  if (auto* r = GetComponent<engine::SpriteRenderer>(); r && !r->sprite) r->SetSprite(WhiteSquare());
}

void ScreenCover::Fit() {
  auto* r = GetComponent<engine::SpriteRenderer>();
  if (!r || !r->sprite) return;
  // Without a main camera the cover fits the default view around the origin.
  engine::Vec2 centre{0, 0};
  float halfHeight = engine::View::kDefaultHalfHeight;
  if (engine::Camera* cam = engine::Camera::Main()) {
    centre = cam->object()->Position2();
    halfHeight = cam->halfHeight;
  }
  const float halfWidth = halfHeight * engine::View::Aspect();
  const engine::Vec2 size = r->sprite->Size();
  if (size.x <= 0 || size.y <= 0) return;
  obj().SetPosition(engine::Vec3(centre, obj().Position().z));
  // Dividing by the sprite's size turns view units into a scale: half-height 3.75, aspect 1.6 and
  // margin 1.1 give a 1 by 1 sprite the scale 13.2 by 8.25.
  obj().SetLocalScale(engine::Vec3(2 * halfWidth * margin / size.x, 2 * halfHeight * margin / size.y, 1));
}
