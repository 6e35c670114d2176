#pragma once
// A pad of the test level: a click runs its action on the level.
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

class TestLevel;

class TestLevelPad : public engine::Component {
 public:
  enum class Action { Good, Wrong, Lose };
  engine::Ref<TestLevel> level;
  Action action = Action::Good;
  static void Fields(engine::FieldList& f);

  void OnPointerClick(const engine::PointerEvent& e) override;
};

ENGINE_ENUM_NAMES(TestLevelPad::Action, "Good", "Wrong", "Lose")
