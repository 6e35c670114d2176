#pragma once
// Anything the pointer can hit: colliders, screen-space rectangles, hit areas.
// The router asks every registered target and the topmost hit wins.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

struct HitRank {
  int plane = 0;   // 1 = screen-space interface (over the world), 0 = world
  int layer = 0;   // sorting layer
  int order = 0;   // order in the layer
  float depth = 0; // smaller z is nearer
  // Distance from the pointer to the centre of the shape that was hit (world
  // units, or pixels on the interface plane). Among hits that sort alike, the
  // shape whose centre is nearest the finger wins, so overlapping touch
  // circles of neighbours split between them instead of going to the first.
  float centreDistance = 0;
  bool Above(const HitRank& o) const {
    if (plane != o.plane) return plane > o.plane;
    if (layer != o.layer) return layer > o.layer;
    if (order != o.order) return order > o.order;
    if (depth != o.depth) return depth < o.depth;
    return centreDistance < o.centreDistance;
  }
};

class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  // Does the pointer at this screen and world point hit this target?
  virtual bool HitTest(Vec2 screen, Vec2 world, HitRank& rank) const = 0;
  virtual Component* TargetComponent() = 0;
};

// Ranks a world-space hit on an object by its renderers' sort keys and its depth.
HitRank WorldRankOf(const Object* o);

}  // namespace engine
