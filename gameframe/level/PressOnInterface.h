#pragma once
// Whether a press landed on the interface (a menu button, a top-bar button,
// anything inside a canvas) rather than on the game. Games that act on any
// press (draw, throw) ask this first, so pressing a button never also plays.
namespace engine {
class Object;
}

// `pressed` is what the pointer router picked under the press (may be null).
bool PressOnInterface(const engine::Object* pressed);
