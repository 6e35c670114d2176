#pragma once
// Routes the pointer to objects: press, drag, release, click (release over the
// object that was pressed), hover enter and exit.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/PointerTarget.h"

namespace engine {

class PointerRouter {
 public:
  static void Add(PointerTarget* t);
  static void Remove(PointerTarget* t);
  // The object under a screen point, topmost first; null when none.
  static Object* Pick(Vec2 screen);
  // Frame step, after input is polled.
  static void Route();
  static void Reset();
  static Object* Pressed();
};

}  // namespace engine
