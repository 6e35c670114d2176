#pragma once
// An input event in the engine's terms, translated from the platform's.
#include "platform/core/Math.h"

namespace engine {

struct InputEvent {
  enum class Kind { None, Press, Move, Release, Back, Quit };
  Kind kind = Kind::None;
  Vec2 screen{};  // pixels, origin top-left (pointer events)
};

// The next pending event of the window system, translated; false once none is
// left. Events the game does not use are skipped. Fingers arrive as fractions
// of the screen and are scaled to `screenW` x `screenH` pixels; the mouse
// events SDL synthesises from touches are dropped (the finger already counts).
bool PollInputEvent(InputEvent& out, int screenW, int screenH);

// Feeds a pointer or back event to Input (Quit and None are left to the caller).
void ApplyInputEvent(const InputEvent& e);

}  // namespace engine
