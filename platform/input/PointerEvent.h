#pragma once
#include "platform/core/Math.h"

namespace engine {
class Object;

struct PointerEvent {
  Vec2 screen;          // pixels, origin top-left
  Vec2 world;           // world units through the main view
  Vec2 pressScreen;     // where the press began
  Vec2 pressWorld;
  Object* target = nullptr;  // the object the notice is for
};

}  // namespace engine
