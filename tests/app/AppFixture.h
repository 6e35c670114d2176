/*
 * Builds a tween engine component on a new world object and fills its curve list in enum order,
 * for tests to animate with.
 */
#pragma once
// An engine fixture with a live tween engine holding the 33 curve files.
#include <string>

#include "app/anim/CodeAnimation.h"
#include "platform/asset/Assets.h"
#include "platform/core/World.h"
#include "tests/support/EngineFixture.h"

namespace app_test {

inline std::string CurvePath(int i) {
  return std::string("curves/easing/") + engine::EnumNames<CodeAnimation::CurveType>::Names()[static_cast<size_t>(i)];
}

inline CodeAnimation* MakeTweenEngine(const std::string& name = "CodeAnimation") {
  engine::Object* o = engine::World::Get().Create(name);
  auto* anim = o->AddComponent<CodeAnimation>();
  // The list index has to equal the CurveType value, so curves are appended from 0 upward.
  for (int i = 0; i < CodeAnimation::kCurveCount; ++i)
    anim->_animationCurves.emplace_back(engine::Assets::Load<engine::Curve>(CurvePath(i)), CurvePath(i));
  return anim;
}

}  // namespace app_test
