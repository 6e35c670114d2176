#pragma once
// Small timed routines: call something after a wait, or call something every
// frame for a duration with the progress. Start them on any owner:
//   StartRoutine(Quenby::Routines::Do(0.5f, [this] { Close(); }));
#include <functional>

#include "platform/routine/Routine.h"

namespace Quenby {

class Routines {
 public:
  using FloatMethod = std::function<void(float)>;
  using Action = std::function<void()>;

  // Waits `wait` seconds of real time (not slowed by the time scale), then calls `a`.
  static engine::Routine Do(float wait, Action a);
  // f = 0; while f < duration: wait a frame, f += frame time, method(f / duration).
  // The last call may pass slightly more than 1; a duration of 0 or less calls nothing.
  static engine::Routine DoWhile(float duration, FloatMethod method);
  // DoWhile, then `a`.
  static engine::Routine DoWhileDo(float duration, FloatMethod method, Action a);
};

}  // namespace Quenby
