/*
 * Turns a collider component into Box2D fixtures and keeps the two in step. Enabling registers it
 * with the physics world and the pointer router and calls Build, which picks a host body (the
 * nearest active rigid body, or a static body of its own), asks the subclass for convex pieces in
 * that body's frame and makes one fixture per usable piece. Sync compares the transform version,
 * field signature and relative transform with the last build and rebuilds only on a difference.
 * Shape queries such as Bounds and OverlapPoint refresh first, so they see edits made since the
 * last step.
 */
#include "platform/physics/Collider.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/core/Object.h"
#include "platform/input/PointerRouter.h"
#include "platform/log/Log.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace engine {

namespace {
bool FiniteAffine(const Affine& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
         std::isfinite(m.tx) && std::isfinite(m.ty);
}
// The tolerance absorbs rounding when the relative transform is computed again, which would
// otherwise rebuild the fixtures of a collider that merely moved with its body.
bool SameAffine(const Affine& x, const Affine& y) {
  const float e = 1e-5f;
  return std::fabs(x.a - y.a) < e && std::fabs(x.b - y.b) < e && std::fabs(x.c - y.c) < e &&
         std::fabs(x.d - y.d) < e && std::fabs(x.tx - y.tx) < e && std::fabs(x.ty - y.ty) < e;
}
// Box2D welds points closer than half a linear slop and needs some area.
bool UsablePolygon(const std::vector<Vec2>& pts) {
  if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices) return false;
  float area = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    const Vec2& p = pts[i];
    const Vec2& q = pts[(i + 1) % pts.size()];
    // Squared lengths are compared, so neighbouring points must be at least two linear slops
    // apart.
    if ((q - p).SqrLength() < 4 * b2_linearSlop * b2_linearSlop) return false;
    area += Vec2::Cross(p, q);
  }
  // The sum is twice the signed area: a counter-clockwise unit square gives 2, the same square
  // clockwise gives -2 and is refused.
  return area > 1e-5f;
}
b2Vec2 B(Vec2 v) { return {v.x, v.y}; }
Vec2 V(b2Vec2 v) { return {v.x, v.y}; }
}  // namespace

void Collider::Fields(FieldList& f) {
  f.Add("isTrigger", &Collider::isTrigger).Add("offset", &Collider::offset).Add("material", &Collider::material);
}

Collider::Collider() {
  static unsigned long long next = 0;
  serial_ = ++next;
}

Collider::~Collider() {
  // Normally OnDisable has run. Without it (the world going away at exit) the
  // collider leaves quietly: no notices, no other module touched.
  auto& pw = PhysicsWorld::Instance();
  DropFixtures(Drop::Silent);
  pw.Contacts().Forget(this);
  // After OnDisable both body_ and own_ are null, so these steps only act when it did not run.
  if (body_) {
    auto& list = body_->colliders_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  if (own_) pw.World().DestroyBody(own_);
  pw.Remove(this);
}

void Collider::Mix(std::size_t& h, float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  h = (h ^ bits) * 1099511628211ull;
}

// A field that affects the fixtures has to be mixed in here or in HashShape; otherwise Sync does
// not notice an edit to it.
std::size_t Collider::Signature() const {
  std::size_t h = 1469598103934665603ull;
  Mix(h, isTrigger ? 1.f : 0.f);
  Mix(h, offset.x);
  Mix(h, offset.y);
  Mix(h, material.friction);
  Mix(h, material.bounciness);
  Mix(h, static_cast<float>(obj().layer));
  HashShape(h);
  return h;
}

// The search starts at the collider's own object, and a body that is disabled or has no Box2D body
// yet is passed over in favour of one further up.
RigidBody* Collider::FindBody() const {
  for (const Object* o = object(); o; o = o->Parent())
    for (auto& c : o->Components())
      if (auto* rb = dynamic_cast<RigidBody*>(c.get()))
        if (rb->IsActiveAndEnabled() && rb->Body()) return rb;
  return nullptr;
}

// The scale is fixed at 1 because Box2D bodies have none. The object's scale therefore ends up in
// the relative transform and is baked into the pieces: at scale 2, a box of size 1 is built 2
// wide.
Affine Collider::HostFrame() const {
  if (body_ && body_->body_) {
    b2Vec2 p = body_->body_->GetPosition();
    return Affine::TRS({p.x, p.y}, body_->body_->GetAngle() * kRadToDeg, {1, 1});
  }
  return Affine::TRS(obj().Position2(), obj().Rotation(), {1, 1});
}

void Collider::OnEnable() {
  PhysicsWorld::Instance().Add(this);
  PointerRouter::Add(this);
  built_ = false;
  Build();
}

void Collider::OnDisable() {
  PointerRouter::Remove(this);
  // Must come before the static body is destroyed: DestroyBody frees its fixtures too, which would
  // leave dangling pointers in fixtures_.
  DropFixtures(Drop::Now);
  if (body_) {
    auto& list = body_->colliders_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    RigidBody* rb = body_;
    body_ = nullptr;
    rb->UpdateMass();
  }
  if (own_) {
    PhysicsWorld::Instance().World().DestroyBody(own_);
    own_ = nullptr;
  }
  PhysicsWorld::Instance().Remove(this);
  built_ = false;
  pieces_.clear();
}

// DestroyFixture ends the fixture's contacts during the call, so the tracker's end mode is set
// before the loop and put back after it. Now destroys silently and then ends this collider's
// contacts through EndAllOf, even if there were no fixtures.
void Collider::DropFixtures(Drop mode) {
  auto& tracker = PhysicsWorld::Instance().Contacts();
  if (!fixtures_.empty()) {
    auto old = tracker.Mode();
    tracker.SetEndMode(mode == Drop::Keep    ? ContactTracker::EndMode::Keep
                       : mode == Drop::Queue ? ContactTracker::EndMode::Queue
                                             : ContactTracker::EndMode::Silent);
    for (b2Fixture* f : fixtures_) {
      tracker.ForgetFixture(f);
      f->GetBody()->DestroyFixture(f);
    }
    fixtures_.clear();
    tracker.SetEndMode(old);
  }
  if (mode == Drop::Now) tracker.EndAllOf(this);
}

// Creates and destroys fixtures, which Box2D forbids while the world is stepping, so this must not
// be called from inside a contact callback.
void Collider::Build() {
  if (!IsActiveAndEnabled() || IsDestroyed()) return;
  auto& pw = PhysicsWorld::Instance();
  // An ordinary rebuild keeps the contacts; one that flips isTrigger queues their end, since a
  // solid contact and a trigger overlap are different things.
  DropFixtures(built_ && builtTrigger_ != isTrigger ? Drop::Queue : Drop::Keep);
  RigidBody* rb = FindBody();
  if (rb != body_) {
    if (body_) {
      auto& list = body_->colliders_;
      list.erase(std::remove(list.begin(), list.end(), this), list.end());
      body_->UpdateMass();
    }
    body_ = rb;
    if (rb) rb->colliders_.push_back(this);
  }
  Vec2 pos = obj().Position2();
  float angle = obj().Rotation();
  bool poseOk = std::isfinite(pos.x) && std::isfinite(pos.y) && std::isfinite(angle);
  if (!rb) {
    // Box2D asserts on a position or angle that is not finite, so the static body is parked at the
    // origin; the check below then leaves it without fixtures.
    if (!poseOk) pos = {}, angle = 0;
    if (!own_) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = B(pos);
      def.angle = angle * kDegToRad;
      own_ = pw.World().CreateBody(&def);
    } else {
      own_->SetTransform(B(pos), angle * kDegToRad);
    }
  } else if (own_) {
    pw.World().DestroyBody(own_);
    own_ = nullptr;
  }
  b2Body* host = rb ? rb->body_ : own_;
  Affine rel = HostFrame().Inverse() * obj().LocalToWorld();
  // Recorded before the finite check, so a refused transform is logged once and not tried again
  // until the transform or a field changes.
  built_ = true;
  builtTrigger_ = isTrigger;
  builtRelative_ = rel;
  syncedVersion_ = obj().TransformVersion();
  signature_ = Signature();
  pieces_.clear();
  if (!poseOk || !FiniteAffine(rel)) {
    Log::Error("Collider on " + obj().Path() + ": refused a transform that is not finite");
    return;
  }
  BuildPieces(rel, pieces_);
  b2FixtureDef fd;
  fd.density = 1;
  // Zero comes first in std::max, so a NaN becomes 0 just as a negative value does.
  fd.friction = std::max(0.f, material.friction);
  fd.restitution = std::max(0.f, material.bounciness);
  fd.isSensor = isTrigger;
  fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
  // Refused pieces are erased, which keeps pieces_ and fixtures_ matched one to one.
  for (auto it = pieces_.begin(); it != pieces_.end();) {
    const ColliderPiece& piece = *it;
    // The shapes can live on the stack because CreateFixture clones the one it is given.
    b2CircleShape circle;
    b2PolygonShape poly;
    if (piece.circle) {
      if (!std::isfinite(piece.radius) || !std::isfinite(piece.center.x) || !std::isfinite(piece.center.y)) {
        it = pieces_.erase(it);
        continue;
      }
      circle.m_p = B(piece.center);
      circle.m_radius = std::max(piece.radius, b2_linearSlop);
      fd.shape = &circle;
    } else {
      if (!UsablePolygon(piece.points)) {
        it = pieces_.erase(it);
        continue;
      }
      b2Vec2 pts[b2_maxPolygonVertices];
      for (size_t i = 0; i < piece.points.size(); ++i) pts[i] = B(piece.points[i]);
      poly.Set(pts, static_cast<int32>(piece.points.size()));
      fd.shape = &poly;
    }
    fixtures_.push_back(host->CreateFixture(&fd));
    ++it;
  }
  if (rb) rb->UpdateMass();
}

// The cheap comparisons come first: with the same version and signature nothing else is computed.
void Collider::Sync() {
  if (!built_) {
    Build();
    return;
  }
  unsigned v = obj().TransformVersion();
  std::size_t sig = Signature();
  if (v == syncedVersion_ && sig == signature_) return;
  if (sig != signature_ || FindBody() != body_) {
    Build();
    return;
  }
  Affine rel = HostFrame().Inverse() * obj().LocalToWorld();
  if (!SameAffine(rel, builtRelative_)) {
    Build();
    return;
  }
  // A static collider's frame is its object's own position and rotation, so moving or turning it
  // leaves the relative transform alone and only the body has to follow. A change of scale does
  // alter it and has already led to a rebuild above.
  if (!body_ && own_) {
    Vec2 p = obj().Position2();
    own_->SetTransform(B(p), obj().Rotation() * kDegToRad);
  }
  syncedVersion_ = v;
}

void Collider::Refresh() {
  if (!IsActiveAndEnabled()) return;
  // Goes before Sync because HostFrame reads the Box2D body's pose, not the object's.
  if (body_) body_->PullFromObject();
  Sync();
}

Rect Collider::Bounds() {
  Refresh();
  b2Body* host = body_ ? body_->body_ : own_;
  if (pieces_.empty() || !host) {
    Vec2 p = obj().Position2();
    return {p.x, p.y, 0, 0};
  }
  const b2Transform& xf = host->GetTransform();
  // The box starts inside out so that the first point sets both corners. An unrotated unit box
  // centred at (3, 2) gives {2.5, 1.5, 1, 1}.
  float inf = std::numeric_limits<float>::infinity();
  Vec2 lo{inf, inf}, hi{-inf, -inf};
  auto grow = [&](Vec2 p, float r) {
    lo = {std::min(lo.x, p.x - r), std::min(lo.y, p.y - r)};
    hi = {std::max(hi.x, p.x + r), std::max(hi.y, p.y + r)};
  };
  for (const auto& piece : pieces_) {
    if (piece.circle) grow(V(b2Mul(xf, B(piece.center))), piece.radius);
    else
      for (Vec2 p : piece.points) grow(V(b2Mul(xf, B(p))), 0);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Collider::OverlapPoint(Vec2 world) {
  Refresh();
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint(B(world))) return true;
  return false;
}

// Measures from every fixture and keeps the nearest result. For a circle of radius 1 at the origin
// and the point (3, 0), the distance is 2 and the answer (1, 0).
Vec2 Collider::ClosestPoint(Vec2 world) {
  if (OverlapPoint(world) || fixtures_.empty()) return world;
  float best = std::numeric_limits<float>::infinity();
  Vec2 out = world;
  b2Vec2 point = B(world);
  for (b2Fixture* f : fixtures_) {
    b2DistanceInput in;
    in.proxyA.Set(f->GetShape(), 0);
    if (f->GetShape()->GetType() == b2Shape::e_polygon) in.proxyA.m_radius = 0;  // no skin
    in.proxyB.m_vertices = &point;
    in.proxyB.m_count = 1;
    in.proxyB.m_radius = 0;
    in.transformA = f->GetBody()->GetTransform();
    // Proxy B is the single query point, already in world space.
    in.transformB.SetIdentity();
    in.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput o;
    b2Distance(&o, &cache, &in);
    if (o.distance < best) {
      best = o.distance;
      out = V(o.pointA);
    }
  }
  return out;
}

bool Collider::IsTouching(const Collider* other) const {
  return PhysicsWorld::Instance().Contacts().Touching(this, other);
}

std::vector<ColliderPiece> Collider::WorldPieces() {
  Refresh();
  std::vector<ColliderPiece> out = pieces_;
  b2Body* host = body_ ? body_->body_ : own_;
  if (!host) return {};
  const b2Transform& xf = host->GetTransform();
  // Radii are left as they are, since the body's transform has no scale.
  for (auto& piece : out) {
    piece.center = V(b2Mul(xf, B(piece.center)));
    for (Vec2& p : piece.points) p = V(b2Mul(xf, B(p)));
  }
  return out;
}

bool Collider::HitTest(Vec2, Vec2 world, HitRank& rank) const {
  if (!const_cast<Collider*>(this)->OverlapPoint(world)) return false;
  rank = WorldRankOf(object());
  // The shape's centre from the transform alone: no rebuild in the middle of a pick.
  rank.centreDistance = (object()->TransformPoint(offset) - world).Length();
  return true;
}

// The answer is cached against the component count and the last component's address, so the casts
// run again only when one of those changes. A box and a rigid body alone give false; a third
// component of another kind gives true.
bool Collider::HasReceivers() {
  const auto& comps = obj().Components();
  const void* last = comps.empty() ? nullptr : comps.back().get();
  if (comps.size() != receiverKey_ || last != receiverLast_) {
    receiverKey_ = comps.size();
    receiverLast_ = last;
    hasReceivers_ = false;
    for (auto& c : comps)
      if (!dynamic_cast<Collider*>(c.get()) && !dynamic_cast<RigidBody*>(c.get())) hasReceivers_ = true;
  }
  return hasReceivers_;
}

}  // namespace engine
