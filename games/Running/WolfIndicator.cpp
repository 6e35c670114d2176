/*
 * Places the arrow that stands in for the wolf at a screen edge. Its side and x are chosen only
 * when it is enabled, so it has to be switched off and on again to change sides; its height
 * follows the wolf each frame.
 */
#include "games/Running/WolfIndicator.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"

ENGINE_REGISTER_COMPONENT(Running::WolfIndicator)

namespace Running {

void WolfIndicator::Fields(engine::FieldList& f) {
  f.Add("_wolf", &WolfIndicator::_wolf)
      .Add("_leftIndicator", &WolfIndicator::_leftIndicator)
      .Add("_rightIndicator", &WolfIndicator::_rightIndicator)
      .Add("_leftViewport", &WolfIndicator::_leftViewport)
      .Add("_rightViewport", &WolfIndicator::_rightViewport)
      .Add("_right", &WolfIndicator::_right);
}

void WolfIndicator::OnEnable() {
  if (!_wolf) return;
  // The wolf ahead (right of the centre) shows the arrow on the right edge, pointing right.
  _right = _wolf->Position().x > 0;
  if (_rightIndicator) _rightIndicator->SetActive(_right);
  if (_leftIndicator) _leftIndicator->SetActive(!_right);
  if (engine::Camera* cam = engine::Camera::Main()) {
    // Only x lasts from here, since LateUpdate replaces the mid-screen height with the wolf's.
    engine::Vec2 p = cam->ViewportToWorld({_right ? _rightViewport : _leftViewport, 0.5f});
    obj().SetPosition(engine::Vec3(p, 0));
  }
}

void WolfIndicator::LateUpdate() {
  if (!_wolf) return;
  engine::Vec3 p = obj().Position();
  obj().SetPosition(engine::Vec3(p.x, _wolf->Position().y, 0));
}

}  // namespace Running
