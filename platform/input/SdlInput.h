#pragma once
// Turns the window's events into the one pointer and the back key. The left
// mouse button and the first finger on the screen drive the same pointer; the
// mouse events SDL makes up from a touch, and the touches it makes up from the
// mouse, are dropped so that one tap is one press. F11 and Alt+Enter switch the
// window between fullscreen and a window.
union SDL_Event;

namespace engine {

class SdlInput {
 public:
  // Feeds Input from one event; true when the event was the pointer's or a key's.
  static bool Translate(const SDL_Event& ev);
  // Forgets the finger driving the pointer (a new run, a test).
  static void Reset();
};

}  // namespace engine
