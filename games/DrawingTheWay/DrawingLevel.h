#pragma once
// One puzzle, carried by its template: where the wolf stands and the goal
// goes, its drawing surface, the speed of the wolf's throw and the path the
// tutorial hand traces (a stroke that solves the puzzle).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

namespace DrawingTheWay {

class DrawingController;

class DrawingLevel : public engine::Component {
 public:
  engine::Ref<engine::Object> _endLevel;
  engine::Ref<engine::Object> _startLevel;
  engine::Ref<DrawingController> _drawingController;
  float _initialForce = 3;
  std::vector<engine::Ref<engine::Object>> _tutorialPoints;
  static void Fields(engine::FieldList& f);

  engine::Vec2 EndLevelPos() const;
  engine::Vec2 StartLevelPos() const;
  DrawingController* GetDrawingController() const { return _drawingController.Get(); }
  float InitialForce() const { return _initialForce; }
  std::vector<engine::Vec2> TutorialPoints() const;
};

}  // namespace DrawingTheWay
