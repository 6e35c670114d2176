/*
 * Each frame Update reads the pointer and drives one line at a time, from Instantiate on press,
 * through Line::UpdateLine while held, to FinishLine on release or when _canDraw drops. The line
 * in progress is _activeLine, which is also listed in _lines. TotalDistance is shared state: Line
 * adds to it through Surface, and BudgetLeft reads it before a new line may start.
 */
#include "games/DrawingTheWay/DrawingController.h"

#include "gameframe/level/PressOnInterface.h"
#include "games/DrawingTheWay/Controller.h"
#include "games/DrawingTheWay/Line.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/View.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/PointerRouter.h"

ENGINE_REGISTER_COMPONENT(DrawingTheWay::DrawingController)

namespace DrawingTheWay {

void DrawingController::Fields(engine::FieldList& f) {
  f.Add("_lineTemplate", &DrawingController::_lineTemplate)
      .Add("_maxLineDistance", &DrawingController::_maxLineDistance)
      .Add("TotalDistance", &DrawingController::TotalDistance)
      .Add("_canDraw", &DrawingController::_canDraw)
      .Add("_lines", &DrawingController::_lines);
}

// With a budget of 20, a total of 19.8 still allows a start (19.9), while 19.95 does not (20.05).
bool DrawingController::BudgetLeft() const { return TotalDistance + Line::kMinStep <= _maxLineDistance; }

void DrawingController::Update() {
  if (!_canDraw) {
    // The phase ended under the finger: the line so far still gets its band.
    if (_activeLine) FinishLine();
    return;
  }
  Controller* c = Controller::Instance.Get();
  if (engine::Input::PointerDown() && !_activeLine && BudgetLeft() && _lineTemplate &&
      !PressOnInterface(engine::PointerRouter::Pressed())) {
    engine::Object* o = _lineTemplate->Instantiate(&obj());
    o->name = "Line" + std::to_string(_lines.size() + 1);
    _lines.emplace_back(o);
    _activeLine = o->GetComponent<Line>();
    // The line finds its budget through Surface; without it, SetPoint skips the length check.
    if (_activeLine) _activeLine->Surface = this;
  }
  // Release is handled before hold and returns, so the lifting finger adds no last point.
  if (engine::Input::PointerUp() && _activeLine) {
    FinishLine();
    return;
  }
  if (engine::Input::PointerHeld() && _activeLine) {
    engine::Vec2 world = engine::View::ScreenToWorld(engine::Input::PointerPosition());
    int before = _activeLine->PointsCount();
    _activeLine->UpdateLine(world);
    int n = _activeLine->PointsCount();
    // The count stays the same when the finger moved too little or the budget refused the point,
    // so the controller hears only of real growth: once at the second point, then at each later
    // one.
    if (c && n != before) {
      if (n == 2) c->ToogleButtons(true, true, 0.3f);
      if (n > 2) c->StartDrawing();
    }
  }
}

void DrawingController::FinishLine() {
  Line* line = _activeLine.Get();
  // Cleared first, so a later Update cannot finish the same line again.
  _activeLine = nullptr;
  if (!line) return;
  line->SetCollider();
  if (Controller* c = Controller::Instance.Get()) {
    c->IsDrawing = false;
    c->Drawed();
  }
}

void DrawingController::OnDisable() { _activeLine = nullptr; }

void DrawingController::ClearLines() {
  for (auto& l : _lines)
    if (l) engine::World::Get().Destroy(l.Get());
  _lines.clear();
  _activeLine = nullptr;
  TotalDistance = 0;
}

// Discards only the line in progress. TotalDistance is left alone, so the length it used stays
// spent until ClearLines.
void DrawingController::DestroyLine() {
  if (!_activeLine) return;
  engine::Object* o = &_activeLine->obj();
  std::erase_if(_lines, [o](const engine::Ref<engine::Object>& l) { return l.Get() == o; });
  engine::World::Get().Destroy(o);
  _activeLine = nullptr;
}

}  // namespace DrawingTheWay
