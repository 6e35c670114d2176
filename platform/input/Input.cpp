/*
 * Turns press, move and release calls into flags for one frame, which BeginFrame clears, while the
 * held state and position carry over.
 */
#include "platform/input/Input.h"

namespace engine {

void Input::BeginFrame() {
  down_ = up_ = back_ = false;
}
void Input::Press(Vec2 screen) {
  pos_ = screen;
  // A repeated press while held is not a new press.
  if (!held_) down_ = true;
  held_ = true;
}
void Input::Move(Vec2 screen) { pos_ = screen; }
void Input::Release(Vec2 screen) {
  pos_ = screen;
  if (held_) up_ = true;
  held_ = false;
}
void Input::Back() { back_ = true; }
void Input::Reset() {
  down_ = held_ = up_ = back_ = false;
  pos_ = {};
}

}  // namespace engine
