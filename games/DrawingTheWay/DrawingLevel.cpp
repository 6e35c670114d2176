/*
 * Gives the rest of the game plain positions in place of the scene objects that mark them in the
 * puzzle's template.
 */
#include "games/DrawingTheWay/DrawingLevel.h"

#include "games/DrawingTheWay/DrawingController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"

ENGINE_REGISTER_COMPONENT(DrawingTheWay::DrawingLevel)

namespace DrawingTheWay {

void DrawingLevel::Fields(engine::FieldList& f) {
  f.Add("_endLevel", &DrawingLevel::_endLevel)
      .Add("_startLevel", &DrawingLevel::_startLevel)
      .Add("_drawingController", &DrawingLevel::_drawingController)
      .Add("_initialForce", &DrawingLevel::_initialForce)
      .Add("_tutorialPoints", &DrawingLevel::_tutorialPoints);
}

// An unset marker yields a default Vec2, so callers need no null check but cannot tell that it was
// unset.
engine::Vec2 DrawingLevel::EndLevelPos() const { return _endLevel ? _endLevel->Position2() : engine::Vec2{}; }
engine::Vec2 DrawingLevel::StartLevelPos() const { return _startLevel ? _startLevel->Position2() : engine::Vec2{}; }

std::vector<engine::Vec2> DrawingLevel::TutorialPoints() const {
  std::vector<engine::Vec2> out;
  // Unset entries are skipped and the order is kept, so the result can be shorter than
  // _tutorialPoints.
  for (const auto& p : _tutorialPoints)
    if (p) out.push_back(p->Position2());
  return out;
}

}  // namespace DrawingTheWay
