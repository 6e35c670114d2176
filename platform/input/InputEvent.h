#pragma once
// An input event in the engine's terms, translated from the platform's.
#include "platform/core/Math.h"

namespace engine {

struct InputEvent {
  enum class Kind { None, Press, Move, Release, Back, Quit };
  Kind kind = Kind::None;
  Vec2 screen{};  // pixels, origin top-left (pointer events)
};

// The next wish to quit among the window system's pending events; false once
// none is left. Pointer and key events are fed to Input on the way
// (SdlInput: the first finger and the left button drive one pointer).
bool PollInputEvent(InputEvent& out, int screenW, int screenH);

// Feeds a pointer or back event to Input (Quit and None are left to the caller).
void ApplyInputEvent(const InputEvent& e);

}  // namespace engine
