/*
 * Keeps up to three characters lowered by kDrop and slides them between that place and their
 * original one. Awake records the original positions by index; Show and Hide give MoveAll an
 * offset from those, not from the current height, so repeated calls don't add up.
 */
#include "games/Tirachinas/EndGameEnemies.h"

#include "app/anim/CodeAnimation.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/skeleton/SkeletonAnimation.h"

ENGINE_REGISTER_COMPONENT(Tirachinas::EndGameEnemies)

namespace Tirachinas {

using engine::Vec3;
using Curve = CodeAnimation::CurveType;

void EndGameEnemies::Fields(engine::FieldList& f) {
  f.Add("_characters", &EndGameEnemies::_characters)
      .Add("_originalPositions", &EndGameEnemies::_originalPositions)
      .Add("_shown", &EndGameEnemies::_shown);
}

void EndGameEnemies::Awake() {
  if (_characters.size() > 3) _characters.resize(3);
  _originalPositions.clear();
  for (const auto& c : _characters) {
    if (!c) {
      // An empty entry keeps the two lists aligned by index.
      _originalPositions.emplace_back();
      continue;
    }
    Vec3 p = c->obj().LocalPosition();
    _originalPositions.push_back(p);
    if (c->HasAnimation("slime")) c->SetAnimation(1, "slime", false);
    c->obj().SetLocalPosition(Vec3(p.x, p.y - kDrop, p.z));
  }
}

void EndGameEnemies::MoveAll(float dy) {
  // While no positions are recorded the loop does nothing, so a Hide that comes before Awake is
  // harmless.
  for (size_t i = 0; i < _characters.size() && i < _originalPositions.size(); ++i) {
    engine::SkeletonAnimation* c = _characters[i].Get();
    if (!c) continue;
    // For an original y of 1, Hide aims at 1 - 6 = -5 and Show at 1.
    float y = _originalPositions[i].y + dy;
    if (CodeAnimation* anim = CodeAnimation::Instance.Get())
      anim->Animate(&c->obj(), 0.5f, Curve::OUT_QUAD, 0, {}, {}, {}, {}, y);
    else
      c->obj().SetLocalPosition(Vec3(_originalPositions[i].x, y, _originalPositions[i].z));
  }
}

void EndGameEnemies::Show() {
  _shown = true;
  MoveAll(0);
}

void EndGameEnemies::Hide() {
  _shown = false;
  MoveAll(-kDrop);
}

}  // namespace Tirachinas
