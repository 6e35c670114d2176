/*
 * Collects frame time in _t and turns one step once it exceeds _time; only one interval is taken
 * off, so 0.13 against 0.1 carries 0.03 over to the next step.
 */
#include "app/scenes/LoadingGif.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(LoadingGif)

void LoadingGif::Fields(engine::FieldList& f) {
  f.Add("_angle", &LoadingGif::_angle).Add("_time", &LoadingGif::_time).Add("_t", &LoadingGif::_t);
}

void LoadingGif::Update() {
  if (_t > _time) {
    _t -= _time;
    obj().SetLocalRotation(obj().LocalRotation() - _angle);  // clockwise
  }
  _t += engine::Time::DeltaTime();
}
