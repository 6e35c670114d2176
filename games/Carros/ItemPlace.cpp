/*
 * Puts one of a stand's pictures on an item place and fits the touch box to it. A press is only
 * passed on to the controller's ClickItemPlace while the race still runs, and nothing is judged
 * here. AnimationWrong plays the refusal on the whole item.
 */
#include "games/Carros/ItemPlace.h"

#include <algorithm>
#include <cmath>

#include "app/anim/CodeAnimation.h"
#include "games/Carros/Controller.h"
#include "games/Carros/Stand.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"

ENGINE_REGISTER_COMPONENT(Carros::ItemPlace)

namespace Carros {

void ItemPlace::Fields(engine::FieldList& f) {
  f.Add("itemSprite", &ItemPlace::itemSprite).Add("id", &ItemPlace::id).Add("Stand", &ItemPlace::Stand_);
}

void ItemPlace::Awake() {
  if (!itemSprite) itemSprite = obj().GetComponentInChildren<engine::SpriteRenderer>(true);
}

void ItemPlace::OnPointerDown(const engine::PointerEvent&) {
  Controller* game = Controller::Instance.Get();
  if (game && !game->GameFinished) game->ClickItemPlace(this);
}

void ItemPlace::Setup(const engine::Asset<engine::Sprite>& s, Carros::Stand* stand) {
  Stand_ = stand;
  // Looked up here as well, so Setup does not depend on Awake having run first.
  if (!itemSprite) itemSprite = obj().GetComponentInChildren<engine::SpriteRenderer>(true);
  if (itemSprite) itemSprite->sprite = s;
  // the touch box is as wide as the picture (at least the size of a small finger)
  if (auto* box = obj().GetComponent<engine::BoxCollider>(); box && s) {
    // The absolute value keeps a mirrored picture's width positive. A sprite 0.6 wide at scale 1.5
    // gives 0.9, so the box becomes 1.0 wide; its height stays.
    const float w = s->Size().x * std::abs(itemSprite ? itemSprite->obj().LocalScale().x : 1.f);
    box->size = engine::Vec2(std::max(w, 1.0f), box->size.y);
  }
}

void ItemPlace::AnimationWrong() {
  auto* tween = CodeAnimation::Instance.Get();
  if (!tween) return;
  tween->Animate(&obj(), 0.2f, CodeAnimation::CurveType::IN_OUT_BOUNCE, 0, 1.1f, 1.1f);
  tween->Animate(&obj(), 0.2f, CodeAnimation::CurveType::IN_OUT_BOUNCE, 0.4f, 1.f, 1.f);
  // a little head-shake, so the wrong item says "not me"
  const float angles[] = {12, -12, 8, -6, 0};
  // Each swing starts as the one before ends, so the last is back at 0 after 0.4 s, just when the
  // shrink begins.
  for (int i = 0; i < 5; ++i)
    tween->Animate(&obj(), 0.08f, CodeAnimation::CurveType::IN_OUT_SINE, 0.08f * static_cast<float>(i), {}, {}, {}, {},
                   {}, {}, angles[i]);
}

bool ItemPlace::Shown() const { return obj().ActiveInHierarchy(); }

}  // namespace Carros
