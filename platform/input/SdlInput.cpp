#include "platform/input/SdlInput.h"

#include <SDL.h>

#include "platform/core/View.h"
#include "platform/input/Input.h"

namespace engine {
namespace {
struct Finger {
  bool down = false;
  SDL_TouchID touch = 0;
  SDL_FingerID id = 0;
};
Finger g_finger;

// The size the game draws at: the window's renderer output, read at the event
// (the screen size the view holds is last frame's, stale during a resize).
Vec2 DrawSize(SDL_Window* w) {
  int rw = 0, rh = 0;
  if (SDL_Renderer* r = w ? SDL_GetRenderer(w) : nullptr; r && SDL_GetRendererOutputSize(r, &rw, &rh) == 0 && rw > 0 && rh > 0)
    return {static_cast<float>(rw), static_cast<float>(rh)};
  return {static_cast<float>(View::ScreenWidth()), static_cast<float>(View::ScreenHeight())};
}

// Mouse positions come in window points; the game draws in the renderer's
// pixels, which are more on a high-density screen.
Vec2 MousePoint(Uint32 windowId, int x, int y) {
  Vec2 p{static_cast<float>(x), static_cast<float>(y)};
  SDL_Window* w = SDL_GetWindowFromID(windowId);
  int ww = 0, wh = 0;
  if (w) SDL_GetWindowSize(w, &ww, &wh);
  if (ww <= 0 || wh <= 0) return p;
  const Vec2 size = DrawSize(w);
  return {p.x * size.x / static_cast<float>(ww), p.y * size.y / static_cast<float>(wh)};
}

// A finger's position is a fraction of the window.
Vec2 FingerPoint(const SDL_TouchFingerEvent& f) {
  const Vec2 size = DrawSize(SDL_GetWindowFromID(f.windowID));
  return {f.x * size.x, f.y * size.y};
}

bool TheDrivingFinger(const SDL_TouchFingerEvent& f) {
  return g_finger.down && f.touchId == g_finger.touch && f.fingerId == g_finger.id;
}

void ToggleFullscreen(Uint32 windowId) {
  SDL_Window* w = SDL_GetWindowFromID(windowId);
  if (!w) return;
  const bool full = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(w, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}
}  // namespace

bool SdlInput::Translate(const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) return false;
      if (ev.type == SDL_MOUSEBUTTONDOWN) Input::Press(MousePoint(ev.button.windowID, ev.button.x, ev.button.y));
      else Input::Release(MousePoint(ev.button.windowID, ev.button.x, ev.button.y));
      return true;
    case SDL_MOUSEMOTION:
      if (ev.motion.which == SDL_TOUCH_MOUSEID) return false;
      Input::Move(MousePoint(ev.motion.windowID, ev.motion.x, ev.motion.y));
      return true;
    case SDL_FINGERDOWN:
      if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID || g_finger.down) return false;
      g_finger = {true, ev.tfinger.touchId, ev.tfinger.fingerId};
      Input::Press(FingerPoint(ev.tfinger));
      return true;
    case SDL_FINGERMOTION:
      if (!TheDrivingFinger(ev.tfinger)) return false;
      Input::Move(FingerPoint(ev.tfinger));
      return true;
    case SDL_FINGERUP:
      if (!TheDrivingFinger(ev.tfinger)) return false;
      g_finger = {};
      Input::Release(FingerPoint(ev.tfinger));
      return true;
    case SDL_KEYDOWN: {
      if (ev.key.repeat) return true;  // a held key is one press
      const SDL_Keycode k = ev.key.keysym.sym;
      if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) {
        Input::Back();
        return true;
      }
      if (k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (ev.key.keysym.mod & KMOD_ALT))) {
        ToggleFullscreen(ev.key.windowID);
        return true;
      }
      return false;
    }
    default: return false;
  }
}

void SdlInput::Reset() { g_finger = {}; }

}  // namespace engine
