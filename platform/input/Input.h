#pragma once
// The pointer (mouse or the first finger) and the back key, as seen this frame.
#include "platform/core/Math.h"

namespace engine {

// The pointer of one runtime.
struct InputState {
  bool down = false, held = false, up = false, back = false;
  Vec2 pos{};
};

// Reads the current runtime's pointer.
class Input {
 public:
  static bool PointerDown() { return S().down; }   // went down this frame
  static bool PointerHeld() { return S().held; }   // is down
  static bool PointerUp() { return S().up; }       // went up this frame
  static Vec2 PointerPosition() { return S().pos; }  // screen pixels, origin top-left
  static bool BackPressed() { return S().back; }   // Escape or the Android back key, this frame

  // Fed by the window's events or by the automation script.
  static void BeginFrame();
  static void Press(Vec2 screen);
  static void Move(Vec2 screen);
  static void Release(Vec2 screen);
  static void Back();
  // Forgets the pointer without a release (a test or bench starting over).
  static void Reset();

 private:
  static InputState& S();
};

}  // namespace engine
