/*
 * Each routine suspends on an engine wait and resumes on a later frame; DoWhileDo lets DoWhile
 * finish before its own callback, and an empty callback is skipped while the waiting still takes
 * place.
 */
#include "app/quenby/Routines.h"

#include "platform/time/Time.h"

namespace Quenby {

engine::Routine Routines::Do(float wait, Action a) {
  co_await engine::Wait::RealSeconds(wait);
  if (a) a();
}

engine::Routine Routines::DoWhile(float duration, FloatMethod method) {
  float f = 0;
  while (f < duration) {
    co_await engine::Wait::NextFrame();
    f += engine::Time::DeltaTime();
    if (method) method(f / duration);
  }
}

engine::Routine Routines::DoWhileDo(float duration, FloatMethod method, Action a) {
  co_await DoWhile(duration, std::move(method));
  if (a) a();
}

}  // namespace Quenby
