#include "platform/time/Time.h"

namespace engine {

void Time::BeginFrame(float realDelta) {
  // A long stall (a breakpoint, a phone call) must not make the game jump ahead.
  if (realDelta > 0.1f) realDelta = 0.1f;
  if (realDelta < 0) realDelta = 0;
  unscaledDelta_ = realDelta;
  delta_ = realDelta * scale_;
  time_ += delta_;
  realTime_ += realDelta;
  ++frame_;
}

void Time::Reset() {
  delta_ = unscaledDelta_ = 0;
  scale_ = 1;
  time_ = realTime_ = 0;
  frame_ = 0;
  inFixed_ = false;
}

}  // namespace engine
