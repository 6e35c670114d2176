/*
 * Turns the current level's spent line length into the size of a bar. It polls the drawing surface
 * in LateUpdate and touches the bar only when the rounded share differs from Shown.
 */
#include "games/DrawingTheWay/InkMeter.h"

#include <algorithm>
#include <cmath>

#include "games/DrawingTheWay/Controller.h"
#include "games/DrawingTheWay/DrawingController.h"
#include "games/DrawingTheWay/DrawingLevel.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"

ENGINE_REGISTER_COMPONENT(DrawingTheWay::InkMeter)

namespace DrawingTheWay {

void InkMeter::Fields(engine::FieldList& f) {
  f.Add("_fill", &InkMeter::_fill).Add("_left", &InkMeter::_left).Add("_width", &InkMeter::_width).Add("Shown", &InkMeter::Shown);
}

void InkMeter::LateUpdate() {
  Controller* c = Controller::Instance.Get();
  DrawingController* surface = c && c->CurrentLevel() ? c->CurrentLevel()->GetDrawingController() : nullptr;
  if (!surface || !_fill || surface->_maxLineDistance <= 0) return;
  // With 5 of 20 units drawn the share is 0.75, which rounds to 0.76.
  float left = std::clamp(1.f - surface->TotalDistance / surface->_maxLineDistance, 0.f, 1.f);
  // Steps of 2 %: the bar is redrawn at a new size only when it visibly changes.
  left = std::round(left * 50.f) / 50.f;
  if (left == Shown) return;
  Shown = left;
  _fill->SetActive(left > 0);
  // Read once before the first resize; a later reading would take a shrunken bar for the full one.
  if (_fullScale <= 0) _fullScale = _fill->LocalScale().x;  // the scene sets the full bar
  engine::Vec3 s = _fill->LocalScale();
  _fill->SetLocalScale(engine::Vec3(_fullScale * std::max(left, 0.01f), s.y, s.z));
  // Moving the centre keeps the left end fixed: at half ink it is -0.9 + 2.2 * 0.5 * 0.5 = -0.35.
  _fill->SetLocalPosition(engine::Vec3(_left + _width * left * 0.5f, _fill->LocalPosition().y, 0));
}

}  // namespace DrawingTheWay
