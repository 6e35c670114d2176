/*
 * Runs a colour flash on one of two images from a single persistent object. Awake settles which
 * object survives and hides the images; FadeTo then starts Routine, which goes from the first
 * colour to the second, holds, and returns. The ramps add up frame time, while the hold is counted
 * in real time.
 */
#include "app/scenes/Fade.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(Fade)

engine::Ref<Fade> Fade::Instance;

void Fade::Fields(engine::FieldList& f) {
  f.Add("_imageStandard", &Fade::_imageStandard).Add("_imageAdditive", &Fade::_imageAdditive);
}

void Fade::Awake() {
  if (!Instance) {
    Instance = this;
    engine::World::Get().KeepAlive(object());
  } else {
    // A duplicate destroys itself but still goes on to hide its own images below.
    engine::Destroy(object());
  }
  if (_imageStandard) _imageStandard->SetEnabled(false);
  if (_imageAdditive) _imageAdditive->SetEnabled(false);
}

engine::RoutineHandle Fade::FadeTo(engine::Color start, engine::Color end, Option option, float raise,
                                   float duration, Callback raiseCallback, Callback durationCallback,
                                   Callback endCallback) {
  return StartRoutine(Routine(start, end, option, raise, duration, std::move(raiseCallback),
                              std::move(durationCallback), std::move(endCallback)));
}

engine::Routine Fade::Routine(engine::Color c1, engine::Color c2, Option option, float r, float d, Callback rC,
                              Callback dC, Callback eC) {
  engine::Ref<engine::SpriteRenderer> image = option == Option::Standard ? _imageStandard : _imageAdditive;
  // Without an image the routine ends here and none of the three callbacks is called.
  if (!image) co_return;
  image->color = c1;
  image->SetEnabled(true);
  float t = 0;
  while (t < r) {
    co_await engine::Wait::NextFrame();
    t += engine::Time::DeltaTime();
    // The last step usually passes r, so the fraction is capped: with r = 0.5 and t = 0.51 it
    // would be 1.02, and the cap lands exactly on c2. The image is tested again after each wait
    // because it may be gone by then.
    if (image) image->color = engine::Color::Lerp(c1, c2, std::min(t / r, 1.f));
  }
  if (rC) rC();
  co_await engine::Wait::RealSeconds(d);
  if (dC) dC();
  t = 0;
  while (t < r) {
    co_await engine::Wait::NextFrame();
    t += engine::Time::DeltaTime();
    if (image) image->color = engine::Color::Lerp(c2, c1, std::min(t / r, 1.f));
  }
  if (eC) eC();
  // A flash that starts from a visible colour stays shown at that colour.
  if (image) image->SetEnabled(c1.a >= 0.05f);
}
