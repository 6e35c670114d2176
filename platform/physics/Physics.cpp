/*
 * Answers ray, circle, point and box queries against the one PhysicsWorld, and holds the layer
 * matrix and the trigger switch in two file-level variables. A query refuses input that is not
 * finite, syncs object edits into Box2D, and lets Accepts drop fixtures by activity, trigger
 * switch and layer mask. Overlap queries and CircleCast gather candidates by bounding box and then
 * test the exact shape, while Raycast uses Box2D's own ray cast. Both casts first ask an overlap
 * query about the start, because the code after it finds only surfaces ahead.
 */
#include "platform/physics/Physics.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace engine {

namespace {
std::array<std::uint32_t, 32> g_ignore{};  // bit b of entry a: layers a and b do not meet
bool g_hitTriggers = true;

b2Vec2 B(Vec2 v) { return {v.x, v.y}; }
Vec2 V(b2Vec2 v) { return {v.x, v.y}; }
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
Collider* ColliderOf(const b2Fixture* f) { return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer); }

// A layer outside 0 to 31 has no mask bit, so a fixture on such a layer is dropped even with
// kAllLayers.
bool Accepts(const b2Fixture* f, LayerMask mask) {
  Collider* c = ColliderOf(f);
  if (!c || !c->IsActiveAndEnabled()) return false;
  if (f->IsSensor() && !g_hitTriggers) return false;
  return Physics::InMask(c->obj().layer, mask);
}

bool RefuseInput(bool ok, const char* query) {
  if (ok) return false;
  Log::Error(std::string("Physics.") + query + ": refused an input that is not finite");
  return true;
}

// Every accepted fixture whose box meets `box`.
template <class F>
void ForEachFixture(const b2AABB& box, LayerMask mask, F&& fn) {
  // Candidates are collected first, and fn runs once the tree query is over. Box2D compares
  // enlarged boxes, so a candidate may still be clear of `box` and fn must do the exact test.
  struct Q : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
      found.push_back(f);
      return true;
    }
  } q;
  PhysicsWorld::Instance().World().QueryAABB(&q, box);
  for (b2Fixture* f : q.found)
    if (Accepts(f, mask)) fn(f);
}

// Distance between a fixture and a shape at `xf`, polygons without their skin.
float Distance(const b2Fixture* f, const b2Shape& shape, const b2Transform& xf) {
  b2DistanceInput in;
  in.proxyA.Set(f->GetShape(), 0);
  // With useRadii the distance runs between surfaces, so circles keep their radius: radii 1 and
  // 0.5 with centres 2 apart give 0.5. The polygon skin would add a thin margin and is zeroed.
  if (f->GetShape()->GetType() == b2Shape::e_polygon) in.proxyA.m_radius = 0;
  in.proxyB.Set(&shape, 0);
  if (shape.GetType() == b2Shape::e_polygon) in.proxyB.m_radius = 0;
  in.transformA = f->GetBody()->GetTransform();
  in.transformB = xf;
  in.useRadii = true;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  return out.distance;
}

void AddOnce(std::vector<Collider*>& out, Collider* c) {
  if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

std::vector<Collider*> OverlapShape(const b2Shape& shape, const b2Transform& xf, LayerMask mask) {
  std::vector<Collider*> out;
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  ForEachFixture(box, mask, [&](b2Fixture* f) {
    // Overlapping shapes give distance 0; the small tolerance also takes shapes that just touch.
    if (Distance(f, shape, xf) < 1e-5f) AddOnce(out, ColliderOf(f));
  });
  return out;
}

// How far a cast without a limit needs to look: past every collider there is.
float Reach(Vec2 origin, float radius) {
  // The end of a cast must be a finite point, so an unlimited one stops past the farthest box
  // corner. With one box from (0,0) to (3,4), origin (0,0) and radius 0.5 this gives 5 + 0.5 + 1 =
  // 6.5.
  float reach = 0;
  for (Collider* c : PhysicsWorld::Instance().LiveColliders()) {
    Rect r = c->Bounds();
    for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}})
      reach = std::max(reach, (corner - origin).Length());
  }
  return reach + radius + 1;
}

// Where a ray p + t d (|d| = 1) first meets a circle; false when it does not.
bool RayCircle(Vec2 p, Vec2 d, Vec2 c, float r, float& t) {
  Vec2 m = p - c;
  // Solves t*t + 2bt + cc = 0 and takes the smaller root, where the ray enters. From (-5,0) along
  // (1,0) to a circle of radius 2 at the origin: b = -5, cc = 21, disc = 4, t = 5 - 2 = 3. A
  // negative root means the start is inside or past the circle, and t is left as it was.
  float b = Vec2::Dot(m, d), cc = m.SqrLength() - r * r;
  float disc = b * b - cc;
  if (disc < 0) return false;
  float s = -b - std::sqrt(disc);
  if (s < 0) return false;
  t = s;
  return true;
}

struct SweepHit {
  float t = 0;
  Vec2 point, normal;
};

// A circle of radius r moving from p along d against one fixture: exact for
// circles and polygons (edges pushed out by r, corners rounded by r).
bool SweepCircle(const b2Fixture* f, Vec2 p, Vec2 d, float r, float maxT, SweepHit& hit) {
  const b2Transform& xf = f->GetBody()->GetTransform();
  bool any = false;
  auto take = [&](float t, Vec2 point, Vec2 normal) {
    // Keeps the earliest contact within 0 to maxT, so edges and corners can be tried in any order.
    if (t < 0 || t > maxT || (any && t >= hit.t)) return;
    any = true;
    hit = {t, point, normal};
  };
  if (f->GetShape()->GetType() == b2Shape::e_circle) {
    auto* s = static_cast<const b2CircleShape*>(f->GetShape());
    Vec2 c = V(b2Mul(xf, s->m_p));
    float t;
    if (RayCircle(p, d, c, s->m_radius + r, t)) {
      Vec2 n = (p + d * t - c).Normalized();
      take(t, c + n * s->m_radius, n);
    }
    return any;
  }
  if (f->GetShape()->GetType() != b2Shape::e_polygon) return false;
  auto* s = static_cast<const b2PolygonShape*>(f->GetShape());
  int n = s->m_count;
  for (int i = 0; i < n; ++i) {
    Vec2 v0 = V(b2Mul(xf, s->m_vertices[i])), v1 = V(b2Mul(xf, s->m_vertices[(i + 1) % n]));
    Vec2 nn = V(b2Mul(xf.q, s->m_normals[i]));
    float dn = Vec2::Dot(nn, d);
    // Only edges that face the motion can be entered, and the limit also keeps the division below
    // away from zero. For normal (-1,0) on the line x = 4, start x = 0 and r = 0.5, t = (0.5 - 4)
    // / -1 = 3.5.
    if (dn < -1e-9f) {
      float t = (r - Vec2::Dot(nn, p - v0)) / dn;
      Vec2 centre = p + d * t;
      Vec2 e = v1 - v0;
      // `along` is scaled by the edge length, hence the squared limit: on an edge of length 2 it
      // runs from 0 to 4. Outside that range a corner may be hit instead.
      float along = Vec2::Dot(centre - nn * r - v0, e);
      if (along >= 0 && along <= e.SqrLength()) take(t, centre - nn * r, nn);
    }
    float t;
    if (RayCircle(p, d, v0, r, t)) take(t, v0, (p + d * t - v0).Normalized());
  }
  return any;
}
}  // namespace

Vec2 Physics::Gravity() { return V(PhysicsWorld::Instance().World().GetGravity()); }

void Physics::SetGravity(Vec2 g) {
  if (RefuseInput(Finite(g), "SetGravity")) return;
  PhysicsWorld::Instance().World().SetGravity(B(g));
  // Box2D does not move sleeping bodies, so without this they would hang still under the new
  // gravity.
  for (b2Body* b = PhysicsWorld::Instance().World().GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) {
    Log::Error("Physics.IgnoreLayerCollision: layers are 0 to 31");
    return;
  }
  // Both directions are written so the matrix stays symmetric: ignoring 3 and 5 sets bit 5 of
  // entry 3 and bit 3 of entry 5.
  auto set = [&](int x, int y) {
    if (ignore) g_ignore[static_cast<size_t>(x)] |= 1u << y;
    else g_ignore[static_cast<size_t>(x)] &= ~(1u << y);
  };
  set(a, b);
  set(b, a);
  // Box2D keeps its earlier filter decision for existing contacts until the fixture is refiltered.
  for (b2Body* body = PhysicsWorld::Instance().World().GetBodyList(); body; body = body->GetNext())
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
  return (g_ignore[static_cast<size_t>(a)] >> b) & 1u;
}

bool Physics::QueriesHitTriggers() { return g_hitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { g_hitTriggers = hit; }

void Physics::SyncTransforms() { PhysicsWorld::Instance().Sync(); }

void Physics::Reset() {
  g_ignore.fill(0);
  g_hitTriggers = true;
  PhysicsWorld::Instance().World().SetGravity(B(kDefaultGravity));
  PhysicsWorld::Instance().Contacts().Clear();
}

RaycastHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
  RaycastHit hit;
  if (RefuseInput(Finite(origin) && Finite(direction) && !std::isnan(distance), "Raycast")) return hit;
  SyncTransforms();
  Vec2 d = direction.Normalized();
  if (d == Vec2{} || distance < 0) return hit;
  // Box2D's ray cast does not report a shape that holds the start point, so that case is answered
  // here.
  if (Collider* inside = OverlapPoint(origin, mask)) {
    hit.collider = inside;
    hit.rigidbody = inside->AttachedRigidBody();
    hit.point = hit.centroid = origin;
    hit.normal = -d;
    return hit;
  }
  float length = std::isfinite(distance) ? distance : Reach(origin, 0);
  // Box2D needs a ray of some length; with distance 0 only a collider around the origin can be
  // hit, and that was handled above.
  if (length <= 0) return hit;
  struct Cb : b2RayCastCallback {
    LayerMask mask;
    b2Fixture* best = nullptr;
    b2Vec2 point, normal;
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fr) override {
      // -1 skips the fixture and goes on. Returning fr clips the ray there, so later reports are
      // nearer and the last one wins: after a hit at 0.6, one at 0.4 replaces it and one at 0.8 is
      // not reported.
      if (!Accepts(f, mask)) return -1;
      best = f;
      point = p;
      normal = n;
      fraction = fr;
      return fr;
    }
  } cb;
  cb.mask = mask;
  PhysicsWorld::Instance().World().RayCast(&cb, B(origin), B(origin + d * length));
  if (!cb.best) return hit;
  hit.collider = ColliderOf(cb.best);
  hit.rigidbody = hit.collider->AttachedRigidBody();
  hit.point = hit.centroid = V(cb.point);
  hit.normal = V(cb.normal);
  hit.distance = cb.fraction * length;
  hit.fraction = std::isfinite(distance) ? cb.fraction : 0;
  return hit;
}

RaycastHit Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask) {
  RaycastHit hit;
  if (RefuseInput(Finite(origin) && Finite(direction) && std::isfinite(radius) && !std::isnan(distance),
                  "CircleCast"))
    return hit;
  SyncTransforms();
  Vec2 d = direction.Normalized();
  if (d == Vec2{} || distance < 0) return hit;
  radius = std::max(radius, 0.f);
  // SweepCircle drops contacts behind the start, so a circle that already touches something is
  // answered here.
  if (Collider* inside = OverlapCircle(origin, radius, mask)) {
    hit.collider = inside;
    hit.rigidbody = inside->AttachedRigidBody();
    hit.point = inside->ClosestPoint(origin);
    hit.centroid = origin;
    hit.normal = -d;
    return hit;
  }
  float length = std::isfinite(distance) ? distance : Reach(origin, radius);
  Vec2 end = origin + d * length;
  b2AABB box;
  box.lowerBound = {std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius};
  box.upperBound = {std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius};
  SweepHit best;
  b2Fixture* bestFixture = nullptr;
  ForEachFixture(box, mask, [&](b2Fixture* f) {
    SweepHit h;
    if (SweepCircle(f, origin, d, radius, length, h) && (!bestFixture || h.t < best.t)) {
      best = h;
      bestFixture = f;
    }
  });
  if (!bestFixture) return hit;
  hit.collider = ColliderOf(bestFixture);
  hit.rigidbody = hit.collider->AttachedRigidBody();
  hit.point = best.point;
  hit.normal = best.normal;
  hit.centroid = origin + d * best.t;
  hit.distance = best.t;
  // A cast of length 0 would divide by zero, and one without a limit has no length to be a
  // fraction of.
  hit.fraction = std::isfinite(distance) && length > 0 ? best.t / length : 0;
  return hit;
}

Collider* Physics::OverlapPoint(Vec2 point, LayerMask mask) {
  auto all = OverlapPointAll(point, mask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> Physics::OverlapPointAll(Vec2 point, LayerMask mask) {
  std::vector<Collider*> out;
  if (RefuseInput(Finite(point), "OverlapPoint")) return out;
  SyncTransforms();
  b2AABB box;
  box.lowerBound = B(point - Vec2{1e-4f, 1e-4f});
  box.upperBound = B(point + Vec2{1e-4f, 1e-4f});
  ForEachFixture(box, mask, [&](b2Fixture* f) {
    if (f->TestPoint(B(point))) AddOnce(out, ColliderOf(f));
  });
  return out;
}

Collider* Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
  auto all = OverlapCircleAll(center, radius, mask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> Physics::OverlapCircleAll(Vec2 center, float radius, LayerMask mask) {
  if (RefuseInput(Finite(center) && std::isfinite(radius), "OverlapCircle")) return {};
  SyncTransforms();
  b2CircleShape circle;
  circle.m_radius = std::max(radius, 0.f);
  b2Transform xf;
  xf.Set(B(center), 0);
  return OverlapShape(circle, xf, mask);
}

std::vector<Collider*> Physics::OverlapBoxAll(Vec2 center, Vec2 size, float angle, LayerMask mask) {
  if (RefuseInput(Finite(center) && Finite(size) && std::isfinite(angle), "OverlapBox")) return {};
  SyncTransforms();
  b2PolygonShape box;
  // SetAsBox takes half sizes. A negative size counts as its absolute value, and the lower bound
  // keeps a zero size from collapsing the polygon: (2, 0) becomes half sizes 1 and b2_linearSlop.
  box.SetAsBox(std::max(std::fabs(size.x) / 2, b2_linearSlop), std::max(std::fabs(size.y) / 2, b2_linearSlop));
  b2Transform xf;
  xf.Set(B(center), angle * kDegToRad);
  return OverlapShape(box, xf, mask);
}

}  // namespace engine
