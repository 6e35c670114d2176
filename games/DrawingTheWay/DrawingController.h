#pragma once
// The drawing surface of one puzzle. While the drawing phase lets it, a press
// starts a line (unless the press lands on a button or the budget is spent),
// holding grows it at the finger and letting go makes it solid. All lines of
// the puzzle share one length budget, given back only when they are cleared.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/scene/Template.h"

namespace DrawingTheWay {

class Line;

class DrawingController : public engine::Component {
 public:
  engine::Asset<engine::Template> _lineTemplate;
  float _maxLineDistance = 20;  // world units for all lines of the puzzle together
  float TotalDistance = 0;
  bool _canDraw = false;
  engine::Ref<Line> _activeLine;
  std::vector<engine::Ref<engine::Object>> _lines;
  static void Fields(engine::FieldList& f);

  void Update() override;
  void OnDisable() override;

  void ClearLines();
  void DestroyLine();
  // Whether another step of line fits in the budget.
  bool BudgetLeft() const;
  int LineCount() const { return static_cast<int>(_lines.size()); }

 private:
  void FinishLine();
};

}  // namespace DrawingTheWay
