#include "platform/input/InputEvent.h"

#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"

namespace engine {

bool PollInputEvent(InputEvent& out, int, int) {
  // The pointer and the keys go straight to Input through the window system's
  // translation (one finger, no made-up mouse, drawn pixels, held keys once);
  // only the wish to quit comes back to the runtime.
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    if (ev.type == SDL_QUIT) {
      out = {InputEvent::Kind::Quit, {}};
      return true;
    }
    SdlInput::Translate(ev);
  }
  return false;
}

void ApplyInputEvent(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::Press: Input::Press(e.screen); break;
    case InputEvent::Kind::Move: Input::Move(e.screen); break;
    case InputEvent::Kind::Release: Input::Release(e.screen); break;
    case InputEvent::Kind::Back: Input::Back(); break;
    default: break;
  }
}

}  // namespace engine
