#pragma once
// Pointer hits on interface rectangles: inside the rectangle (grown to a
// minimum size in world units if asked), inside every clipping ancestor, and
// ranked for the PointerRouter.
#include "platform/core/Math.h"
#include "platform/input/PointerTarget.h"

namespace engine {

class Object;
class RectTransform;

class UiHit {
 public:
  // Does the screen point hit the element? minWorldSize grows a small
  // rectangle about its centre to at least that many world units a side.
  static bool Test(const RectTransform& rt, Vec2 screen, float minWorldSize = 0);
  // Outside a RectMask of some ancestor: hidden, so not hit.
  static bool Clipped(const Object* o, Vec2 screen);
  // The rank of a hit at this screen point (its distance from the centre breaks ties).
  static HitRank RankOf(const RectTransform& rt, Vec2 screen);
  // Screen pixels per world unit through the main view.
  static float PixelsPerWorldUnit();
};

}  // namespace engine
