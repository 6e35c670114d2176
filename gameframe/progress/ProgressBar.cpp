/*
 * Shows progress as the y scale of a mask, from 0 to 1, over two tiles that scroll endlessly. The
 * mask is the only store of the amount, so Amount read during a fill gives the value on screen.
 * Start empties the bar and launches Scroll, which runs independently of the fills. SetAmount
 * animates through Fill, with sparkles while it runs, and SetAmountInstant writes the mask
 * directly.
 */
#include "gameframe/progress/ProgressBar.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(ProgressBar)

void ProgressBar::Fields(engine::FieldList& f) {
  f.Add("_fillTime", &ProgressBar::_fillTime)
      .Add("_parallaxSpeed", &ProgressBar::_parallaxSpeed)
      .Add("_contentMask", &ProgressBar::_contentMask)
      .Add("_barParticles", &ProgressBar::_barParticles)
      .Add("_content1", &ProgressBar::_content1)
      .Add("_content2", &ProgressBar::_content2)
      .Add("_total", &ProgressBar::_total);
}

void ProgressBar::Start() {
  Sparkles(false);
  SetAmountInstant(0);
  StartRoutine(Scroll());
}

void ProgressBar::Sparkles(bool on) {
  if (!_barParticles) return;
  if (on) {
    // A fill that replaces another finds the particles playing and doesn't start them again.
    if (!_barParticles->IsPlaying()) _barParticles->Play();
  } else {
    _barParticles->Stop();
  }
}

float ProgressBar::Amount() const { return _contentMask ? _contentMask->LocalScale().y : 0; }

void ProgressBar::SetAmountInstant(float f) {
  f = std::clamp(f, 0.f, 1.f);
  // A running fill would overwrite the value set below on its next frame.
  _fillRoutine.Stop();
  if (!_contentMask) return;
  engine::Vec3 s = _contentMask->LocalScale();
  _contentMask->SetLocalScale(engine::Vec3(s.x, f, s.z));
}

void ProgressBar::SetAmount(float f) {
  f = std::clamp(f, 0.f, 1.f);
  _fillRoutine.Stop();
  _fillRoutine = StartRoutine(Fill(f));
}

engine::Routine ProgressBar::Fill(float target) {
  if (!_contentMask) co_return;
  // Starts from the scale on screen, so a fill that interrupts another goes on without a jump.
  // From 0.2 to 0.6, halfway through gives 0.4.
  const engine::Vec3 start = _contentMask->LocalScale();
  const engine::Vec3 end(start.x, target, start.z);
  Sparkles(true);
  float elapsed = 0;
  // With _fillTime at zero or below the loop is skipped, so the division never runs and the bar
  // goes straight to the target.
  while (elapsed < _fillTime) {
    const float t = elapsed / _fillTime;
    if (!_contentMask) co_return;
    _contentMask->SetLocalScale(engine::Vec3(start.x, start.y + (end.y - start.y) * t, start.z));
    elapsed += engine::Time::DeltaTime();
    co_await engine::Wait::NextFrame();
  }
  if (_contentMask) _contentMask->SetLocalScale(end);
  Sparkles(false);
}

engine::Routine ProgressBar::Scroll() {
  if (!_content1 || !_content2) co_return;
  float h = 0;
  if (auto* sr = _content1->GetComponent<engine::SpriteRenderer>()) h = sr->LocalRect().h * _content1->LocalScale().y;
  // No sprite or no height leaves nothing to wrap by, so scrolling doesn't start.
  if (h <= 0) co_return;
  engine::Vec3 p2 = _content2->LocalPosition();
  // Shifts the second tile down from its own place, so both should be authored at the same height
  // to end up one tile apart.
  _content2->SetLocalPosition(engine::Vec3(p2.x, p2.y - h, p2.z));
  while (true) {
    for (engine::Object* tile : {_content1.Get(), _content2.Get()}) {
      if (!tile) co_return;
      engine::Vec3 p = tile->LocalPosition();
      p.y += _parallaxSpeed * engine::Time::DeltaTime();
      // Wraps upward motion: with h = 4, a tile at 4.1 goes to -3.9, just below its partner at
      // 0.1.
      if (p.y > h) p.y -= 2 * h;
      tile->SetLocalPosition(p);
    }
    co_await engine::Wait::NextFrame();
  }
}
