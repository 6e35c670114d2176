/*
 * Keeps the current runtime's pointer and back key. The down, up and back flags last until the
 * next BeginFrame, which has to run before the frame's events are fed in; held and the position
 * carry over.
 */
#include "platform/input/Input.h"

#include "platform/runtime/Runtime.h"

namespace engine {

InputState& Input::S() { return Runtime::Current().Pointer(); }

void Input::BeginFrame() {
  InputState& s = S();
  s.down = s.up = s.back = false;
}
void Input::Press(Vec2 screen) {
  InputState& s = S();
  s.pos = screen;
  if (!s.held) s.down = true;
  s.held = true;
}
void Input::Move(Vec2 screen) { S().pos = screen; }
void Input::Release(Vec2 screen) {
  InputState& s = S();
  s.pos = screen;
  if (s.held) s.up = true;
  s.held = false;
}
void Input::Back() { S().back = true; }
void Input::Reset() { S() = InputState{}; }

}  // namespace engine
