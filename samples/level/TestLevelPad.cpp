/*
 * Maps a click to one call on the pad's level, chosen by the registered action field; a pad
 * without a level does nothing.
 */
#include "samples/level/TestLevelPad.h"

#include "samples/level/TestLevel.h"
#include "platform/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(TestLevelPad)

void TestLevelPad::Fields(engine::FieldList& f) { f.Add("level", &TestLevelPad::level).Add("action", &TestLevelPad::action); }

void TestLevelPad::OnPointerClick(const engine::PointerEvent&) {
  if (!level) return;
  switch (action) {
    case Action::Good: level->Good(); break;
    case Action::Wrong: level->Wrong(); break;
    case Action::Lose: level->Lose(); break;
  }
}
