#include "platform/input/InputEvent.h"

#include <SDL.h>

#include "platform/input/Input.h"

namespace engine {
namespace {
// One SDL event in the engine's terms; Kind::None for what the game ignores.
InputEvent Translate(const SDL_Event& ev, int screenW, int screenH) {
  using K = InputEvent::Kind;
  switch (ev.type) {
    case SDL_QUIT: return {K::Quit, {}};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (ev.button.button != SDL_BUTTON_LEFT || ev.button.which == SDL_TOUCH_MOUSEID) return {};
      return {ev.type == SDL_MOUSEBUTTONDOWN ? K::Press : K::Release,
              {static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)}};
    case SDL_MOUSEMOTION:
      if (ev.motion.which == SDL_TOUCH_MOUSEID) return {};
      return {K::Move, {static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)}};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The first finger drives the pointer.
      Vec2 p{ev.tfinger.x * static_cast<float>(screenW), ev.tfinger.y * static_cast<float>(screenH)};
      K k = ev.type == SDL_FINGERDOWN ? K::Press : ev.type == SDL_FINGERUP ? K::Release : K::Move;
      return {k, p};
    }
    case SDL_KEYDOWN:
      if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) return {K::Back, {}};
      return {};
    default: return {};
  }
}
}  // namespace

bool PollInputEvent(InputEvent& out, int screenW, int screenH) {
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    out = Translate(ev, screenW, screenH);
    if (out.kind != InputEvent::Kind::None) return true;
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
