#pragma once
// The pointer (mouse or the first finger) and the back key, as seen this frame.
#include "platform/core/Math.h"

namespace engine {

class Input {
 public:
  static bool PointerDown() { return down_; }   // went down this frame
  static bool PointerHeld() { return held_; }   // is down
  static bool PointerUp() { return up_; }       // went up this frame
  static Vec2 PointerPosition() { return pos_; }  // screen pixels, origin top-left
  static bool BackPressed() { return back_; }   // Escape or the Android back key, this frame

  // Fed by the window's events or by the automation script.
  static void BeginFrame();
  static void Press(Vec2 screen);
  static void Move(Vec2 screen);
  static void Release(Vec2 screen);
  static void Back();
  static void Reset();

 private:
  static inline bool down_ = false, held_ = false, up_ = false, back_ = false;
  static inline Vec2 pos_{};
};

}  // namespace engine
