/*
 * Collects the finger's positions into a polyline and turns it into a collider when the stroke
 * ends. UpdateLine filters by distance, SetPoint checks the budget and extends both _points and
 * the renderer, and SetCollider hands the points to LineBand. The spent length lives in the
 * surface's TotalDistance, which UpdateLine changes and SetPoint only reads.
 */
#include "games/DrawingTheWay/Line.h"

#include <cmath>

#include "games/DrawingTheWay/Controller.h"
#include "games/DrawingTheWay/DrawingController.h"
#include "games/DrawingTheWay/LineBand.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/log/Log.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/LineRenderer.h"

ENGINE_REGISTER_COMPONENT(DrawingTheWay::Line)

namespace DrawingTheWay {

using engine::Vec2;

void Line::Fields(engine::FieldList& f) {
  f.Add("_rb", &Line::_rb)
      .Add("_col", &Line::_col)
      .Add("_stroke", &Line::_stroke)
      .Add("_points", &Line::_points)
      .Add("_mergeTolerance", &Line::_mergeTolerance);
}

void Line::Awake() {
  if (!_rb) _rb = obj().GetComponentInChildren<engine::RigidBody>(true);
  if (!_col) _col = obj().GetComponentInChildren<engine::PolygonCollider>(true);
  if (!_stroke) _stroke = obj().GetComponentInChildren<engine::LineRenderer>(true);
  // No band until the finger lets go: an empty collider takes no presses and pushes nothing.
  if (_col) {
    _col->paths.clear();
    _col->SetEnabled(false);
  }
  if (_stroke) _stroke->SetPositionCount(0);
}

void Line::UpdateLine(Vec2 mousePos) {
  if (_points.empty()) {
    SetPoint(mousePos);
    return;
  }
  Vec2 last = _points.back();
  // Measured before SetPoint runs, because a successful call makes the new point the last one.
  float d = std::hypot(mousePos.x - last.x, mousePos.y - last.y);
  Controller* c = Controller::Instance.Get();
  if (d > kMinStep) {
    // A point beyond the budget is refused and spends what was left, so the
    // stroke stops growing there and no new line starts until the lines go.
    bool added = SetPoint(mousePos);
    // At 19.95 of 20, a step of 0.12 is refused and the total becomes 20, so BudgetLeft turns
    // false.
    if (Surface)
      Surface->TotalDistance = added ? Surface->TotalDistance + d : Surface->_maxLineDistance;
  } else if (c) {
    // A finger that rests or moves by less than a step does not count as drawing.
    c->IsDrawing = false;
  }
}

bool Line::SetPoint(Vec2 point) {
  Controller* c = Controller::Instance.Get();
  float total = Surface ? Surface->TotalDistance : 0.f;
  float budget = Surface ? Surface->_maxLineDistance : 0.f;
  // The first point has no predecessor, so it costs nothing and is not refused.
  if (Surface && !_points.empty() &&
      total + std::hypot(point.x - _points.back().x, point.y - _points.back().y) > budget) {
    engine::Log::Info("Is not possible to draw more line");
    if (c) c->IsDrawing = false;
    return false;
  }
  _points.push_back(point);
  if (_stroke) {
    _stroke->SetPositionCount(PointsCount());
    _stroke->SetPosition(PointsCount() - 1, engine::Vec3(point.x, point.y, 0));
  }
  if (c) c->IsDrawing = true;
  return true;
}

void Line::SetCollider() {
  if (!_col || _points.empty()) return;
  // The band reaches half the stroke's width to each side: a width of 0.16 gives 0.08, the same as
  // the fallback without a renderer.
  float w = _stroke ? _stroke->startWidth * 0.5f : 0.08f;
  std::vector<Vec2> local;
  local.reserve(_points.size());
  // The stroke is kept in world positions, while the collider's paths are relative to its own
  // object.
  for (Vec2 p : _points) local.push_back(_col->obj().InverseTransformPoint(p));
  _col->paths = LineBand::Band(local, w, _mergeTolerance);
  _col->SetEnabled(true);
  _col->Refresh();
}

}  // namespace DrawingTheWay
