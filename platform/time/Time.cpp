#include "platform/time/Time.h"

#include "platform/runtime/Runtime.h"

namespace engine {

TimeState& Time::S() { return Runtime::Current().Clock(); }

void Time::BeginFrame(float realDelta) {
  // A long stall (a breakpoint, a phone call) must not make the game jump ahead.
  if (realDelta > 0.1f) realDelta = 0.1f;
  if (realDelta < 0) realDelta = 0;
  TimeState& s = S();
  s.unscaledDelta = realDelta;
  s.delta = realDelta * s.scale;
  s.time += s.delta;
  s.realTime += realDelta;
  ++s.frame;
}

}  // namespace engine
