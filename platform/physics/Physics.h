#pragma once
// World-wide physics settings and queries. Layer masks select objects by
// their layer (bit `layer` of the mask); kAllLayers takes every layer.
// Queries see current transforms: objects moved by code since the last step
// are brought up to date first.
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class Collider;
using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

class Physics {
 public:
  static constexpr Vec2 kDefaultGravity{0, -9.81f};
  static Vec2 Gravity();
  static void SetGravity(Vec2 g);

  static LayerMask LayerBit(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }
  static bool InMask(int layer, LayerMask mask) { return (LayerBit(layer) & mask) != 0; }
  // Solid contacts and triggers between the two layers (on by default).
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  // Whether queries report trigger colliders (true by default).
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  // The nearest collider along the ray; a ray that starts inside a collider
  // hits it at distance 0 with the normal against the direction.
  static RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance = kNoLimit, LayerMask mask = kAllLayers);
  // A circle swept along the direction; `centroid` is its centre at contact.
  static RaycastHit CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = kNoLimit,
                               LayerMask mask = kAllLayers);

  static Collider* OverlapPoint(Vec2 point, LayerMask mask = kAllLayers);
  static std::vector<Collider*> OverlapPointAll(Vec2 point, LayerMask mask = kAllLayers);
  static Collider* OverlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers);
  static std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask = kAllLayers);
  // A box of `size` centred on `center`, turned by `angle` degrees.
  static std::vector<Collider*> OverlapBoxAll(Vec2 center, Vec2 size, float angle = 0, LayerMask mask = kAllLayers);

  // Pushes transform and field edits made by code into the physics world now.
  static void SyncTransforms();
  // Back to the defaults: gravity, layer matrix, trigger queries (tests).
  static void Reset();
};

}  // namespace engine
