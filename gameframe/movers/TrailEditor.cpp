/*
 * Varies a trail's lifetime through one blend at a time. Update sets _block when it starts a
 * blend, and Blend clears it after writing the final value.
 */
#include "gameframe/movers/TrailEditor.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/random/Random.h"
#include "platform/render/TrailRenderer.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(TrailEditor)

void TrailEditor::Fields(engine::FieldList& f) {
  f.Add("_tr", &TrailEditor::_tr)
      .Add("_timeMin", &TrailEditor::_timeMin)
      .Add("_interval", &TrailEditor::_interval)
      .Add("_block", &TrailEditor::_block);
}

void TrailEditor::Awake() {
  if (!_tr) _tr = GetComponent<engine::TrailRenderer>();
}

void TrailEditor::Update() {
  // The test for _interval <= 0 must precede the modulo, which would divide by zero. At 60 frames
  // a second and interval 10, a blend begun at frame 10 takes about 18 frames, so frame 20 is
  // passed over and frame 30 starts the next.
  if (!_tr || _block || _interval <= 0 || engine::Time::FrameCount() % _interval != 0) return;
  _block = true;
  StartRoutine(Blend(engine::Random::Range(_timeMin.x, _timeMin.y)));
}

engine::Routine TrailEditor::Blend(float to) {
  const float from = _tr ? _tr->time : to;
  float elapsed = 0;
  while (elapsed < kBlendTime) {
    if (!_tr) co_return;
    _tr->time = from + (to - from) * (elapsed / kBlendTime);
    elapsed += engine::Time::DeltaTime();
    co_await engine::Wait::NextFrame();
  }
  // The loop ends without writing a ratio of 1, so the exact target is set here.
  if (_tr) _tr->time = to;
  _block = false;
}
