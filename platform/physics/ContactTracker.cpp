/*
 * Turns Box2D's contact events, which come per fixture, into enter, stay and exit notices per pair
 * of colliders. Touch and Untouch count the touching fixtures of a pair and queue notices; Deliver
 * later runs the hooks of the components beside each collider. Pairs whose fixtures are being
 * rebuilt wait in limbo_ for ResolveLimbo, and ended pairs rest in graveyard_ while notices may
 * still point to them. UpdateKinematicTriggers feeds the same counts with trigger overlaps that
 * Box2D leaves out.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace engine {

namespace {
Collider* ColliderOf(const b2Fixture* f) { return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer); }
Vec2 VelocityOf(const Collider* c) {
  RigidBody* rb = c ? c->AttachedRigidBody() : nullptr;
  return rb ? rb->Velocity() : Vec2{};
}
// Fills the gap with the last entry, so removal is cheap but the list keeps no order.
void Unlist(std::vector<ContactPair*>& list, ContactPair* p) {
  auto it = std::find(list.begin(), list.end(), p);
  if (it != list.end()) {
    *it = list.back();
    list.pop_back();
  }
}
}  // namespace

bool ContactTracker::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  Collider* a = ColliderOf(fa);
  Collider* b = ColliderOf(fb);
  if (!a || !b || a == b) return false;
  return !Physics::GetIgnoreLayerCollision(a->obj().layer, b->obj().layer);
}

void ContactTracker::BeginContact(b2Contact* c) { Touch(c->GetFixtureA(), c->GetFixtureB(), c); }
void ContactTracker::EndContact(b2Contact* c) { Untouch(c->GetFixtureA(), c->GetFixtureB(), c); }

void ContactTracker::CapturePoints(ContactPair& p, b2Contact* c, std::vector<ContactPoint>& out) const {
  int n = c->GetManifold()->pointCount;
  if (n <= 0) return;
  b2WorldManifold wm;
  c->GetWorldManifold(&wm);
  // Box2D's normal points from fixture A to fixture B; ours from b towards a.
  bool aFirst = ColliderOf(c->GetFixtureA()) == p.a;
  // If fixture A belongs to p.a, Box2D's normal points from a to b and has to be turned round.
  Vec2 normal = aFirst ? Vec2{-wm.normal.x, -wm.normal.y} : Vec2{wm.normal.x, wm.normal.y};
  for (int i = 0; i < n; ++i) out.push_back({{wm.points[i].x, wm.points[i].y}, normal, wm.separations[i]});
}

// The first touching fixtures create the pair and queue its one begin notice; further ones only
// raise the count. A capsule of three pieces lying against a box can reach 3 and is still
// announced once.
void ContactTracker::Touch(b2Fixture* fa, b2Fixture* fb, b2Contact* contact) {
  Collider* ca = ColliderOf(fa);
  Collider* cb = ColliderOf(fb);
  if (!ca || !cb || ca == cb) return;
  Key key = KeyOf(ca, cb);
  auto it = pairs_.find(key);
  ContactPair* p;
  bool fresh = it == pairs_.end();
  if (fresh) {
    auto owned = std::make_unique<ContactPair>();
    p = owned.get();
    // The collider created first becomes side 0, and side 0 is notified first, whichever fixture
    // Box2D names first.
    p->a = ca->serial_ < cb->serial_ ? ca : cb;
    p->b = p->a == ca ? cb : ca;
    // The references are what delivery reads, since a collider may be gone by then; the plain
    // pointers serve the bookkeeping.
    p->refA = p->a;
    p->refB = p->b;
    // The kind is fixed for the life of the pair, so a changed trigger flag needs a new pair.
    p->trigger = fa->IsSensor() || fb->IsSensor();
    p->beganStep = step_;
    // Taken now because the solver changes the velocities before the notice is delivered.
    p->beginVelocity = VelocityOf(p->b) - VelocityOf(p->a);
    pairs_.emplace(key, std::move(owned));
    p->a->pairs_.push_back(p);
    p->b->pairs_.push_back(p);
    notices_.push_back({Kind::Begin, p});
  } else {
    p = it->second.get();
  }
  ++p->touching;
  if (contact && !fa->IsSensor() && !fb->IsSensor()) {
    p->contacts.push_back(contact);
    // Points join the begin notice only during the step in which the pair began and before either
    // side has heard of it.
    if (p->beganStep == step_ && !p->gotBegin[0] && !p->gotBegin[1]) CapturePoints(*p, contact, p->beginPoints);
  }
}

void ContactTracker::Untouch(b2Fixture* fa, b2Fixture* fb, b2Contact* contact) {
  Collider* ca = ColliderOf(fa);
  Collider* cb = ColliderOf(fb);
  if (!ca || !cb) return;
  auto it = pairs_.find(KeyOf(ca, cb));
  if (it == pairs_.end()) return;
  ContactPair* p = it->second.get();
  if (contact) {
    auto c = std::find(p->contacts.begin(), p->contacts.end(), contact);
    if (c != p->contacts.end()) p->contacts.erase(c);
  }
  // The pair lives on while another of its fixtures still touches.
  if (--p->touching > 0) return;
  p->touching = 0;
  switch (mode_) {
    case EndMode::Queue:
      Kill(p);
      notices_.push_back({Kind::End, p});
      break;
    // Fixtures are being replaced, so the pair waits to see whether the new ones touch. In the
    // Silent case below the pair is left as it is, for EndAllOf to finish.
    case EndMode::Keep:
      if (!p->limbo) limbo_.push_back(p);
      p->limbo = true;
      p->limboSteps = 2;
      break;
    case EndMode::Silent:
      break;
  }
}

// Takes the pair out of all lookups but moves it to the graveyard instead of deleting it, since a
// queued notice or a running delivery may hold its pointer. A second call does nothing.
void ContactTracker::Kill(ContactPair* p) {
  if (p->ended) return;
  p->ended = true;
  if (p->limbo) {
    p->limbo = false;
    limbo_.erase(std::remove(limbo_.begin(), limbo_.end(), p), limbo_.end());
  }
  Unlist(p->a->pairs_, p);
  Unlist(p->b->pairs_, p);
  auto it = pairs_.find(KeyOf(p->a, p->b));
  if (it != pairs_.end()) {
    graveyard_.push_back(std::move(it->second));
    pairs_.erase(it);
  }
}

void ContactTracker::EndAllOf(Collider* c) {
  // A copy, because Kill removes entries from the collider's own list.
  std::vector<ContactPair*> mine = c->pairs_;
  for (ContactPair* p : mine) {
    Kill(p);
    // Makes Deliver skip a begin notice still in the queue. All pairs are detached in this loop
    // before the first hook runs in the next.
    p->killed = true;
  }
  // The pairs stay in the graveyard until the next delivery is over.
  for (ContactPair* p : mine)
    for (int side = 0; side < 2; ++side) SendEnd(*p, side);
}

void ContactTracker::ForgetFixture(b2Fixture* f) {
  for (auto it = manual_.begin(); it != manual_.end();) {
    if (it->first.a == f || it->first.b == f) {
      auto* x = static_cast<b2Fixture*>(const_cast<void*>(it->first.a));
      auto* y = static_cast<b2Fixture*>(const_cast<void*>(it->first.b));
      // The entry is erased before Untouch, so the overlap is given back once only.
      it = manual_.erase(it);
      Untouch(x, y, nullptr);
    } else {
      ++it;
    }
  }
}

// Box2D makes contacts only where at least one body is dynamic. Triggers between a kinematic body
// and a static or another kinematic one are therefore searched for here, and each overlap counts
// as one touch without a contact.
void ContactTracker::UpdateKinematicTriggers(b2World& world, const std::vector<b2Body*>& kinematic) {
  // With no kinematic bodies left, old entries must still be swept out below.
  if (kinematic.empty() && manual_.empty()) return;
  for (auto& [k, m] : manual_) m.seen = false;
  struct Query : b2QueryCallback {
    ContactTracker* self;
    b2Fixture* fixture;
    int child;
    bool ReportFixture(b2Fixture* g) override {
      b2Body* gb = g->GetBody();
      b2Body* fbody = fixture->GetBody();
      if (gb == fbody || gb->GetType() == b2_dynamicBody) return true;
      if (!fixture->IsSensor() && !g->IsSensor()) return true;
      if (!self->ShouldCollide(fixture, g)) return true;
      Key key = KeyOf(fixture, g);
      auto found = self->manual_.find(key);
      // A fixture can turn up once per child shape; once seen in this pass it needs no further
      // test.
      if (found != self->manual_.end() && found->second.seen) return true;
      bool overlap = false;
      // The query compares bounding boxes only, so the actual shapes are tested before anything
      // counts.
      for (int gc = 0; gc < g->GetShape()->GetChildCount() && !overlap; ++gc)
        overlap = b2TestOverlap(fixture->GetShape(), child, g->GetShape(), gc, fbody->GetTransform(), gb->GetTransform());
      if (!overlap) return true;
      if (found == self->manual_.end()) {
        self->manual_[key].seen = true;
        self->Touch(fixture, g, nullptr);
      } else {
        found->second.seen = true;
      }
      return true;
    }
  } q;
  q.self = this;
  for (b2Body* body : kinematic)
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
      for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        q.fixture = f;
        q.child = child;
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, body->GetTransform(), child);
        world.QueryAABB(&q, box);
      }
  for (auto it = manual_.begin(); it != manual_.end();) {
    // An entry not seen in this pass no longer overlaps, or its body has left the list.
    if (!it->second.seen) {
      auto* x = static_cast<b2Fixture*>(const_cast<void*>(it->first.a));
      auto* y = static_cast<b2Fixture*>(const_cast<void*>(it->first.b));
      it = manual_.erase(it);
      Untouch(x, y, nullptr);
    } else {
      ++it;
    }
  }
}

void ContactTracker::ResolveLimbo() {
  // Takes the whole list, so that pairs which must wait longer can be put back while looping.
  std::vector<ContactPair*> waiting = std::move(limbo_);
  limbo_.clear();
  for (ContactPair* p : waiting) {
    if (p->ended || !p->limbo) continue;
    // The rebuilt fixtures touch again, so the pair carries on and nobody is notified.
    if (p->touching > 0) {
      p->limbo = false;
    } else if (--p->limboSteps <= 0) {
      p->limbo = false;
      Kill(p);
      notices_.push_back({Kind::End, p});
    } else {
      limbo_.push_back(p);
    }
  }
}

// A begin or stay needs a live collider. An end may still go out while the collider is being
// destroyed, provided its object is active and not destroyed itself.
bool ContactTracker::Reachable(ContactPair& p, int side, bool ending) const {
  Collider* self = side == 0 ? p.refA.Get() : p.refB.Get();
  Collider* other = side == 0 ? p.refB.Get() : p.refA.Get();
  if (!self || !other) return false;
  Object* o = self->object();
  if (!o || o->IsDestroyed() || !o->ActiveInHierarchy()) return false;
  return ending || !self->IsDestroyed();
}

// A side hears an end only if it heard the begin, and only once. While its begin is still pending,
// the end is noted in endAfter and follows right behind it.
void ContactTracker::SendEnd(ContactPair& p, int side) {
  if (!p.gotBegin[side] || p.gotEnd[side]) return;
  if (p.pending[side]) {
    p.endAfter[side] = true;
    return;
  }
  p.gotEnd[side] = true;
  if (Reachable(p, side, true)) Run(p, side, Kind::End, false);
}

// A stay is passed as Kind::Begin with the stay flag set. Trigger hooks get just the other
// collider, so the collision is filled in for solid pairs alone.
void ContactTracker::Run(ContactPair& p, int side, Kind kind, bool stay) {
  Collider* self = side == 0 ? p.refA.Get() : p.refB.Get();
  Collider* other = side == 0 ? p.refB.Get() : p.refA.Get();
  if (!self->HasReceivers()) return;
  Object* o = self->object();
  Collision col;
  if (!p.trigger) {
    col.self = self;
    col.other = other;
    col.otherObject = other->object();
    col.otherBody = other->AttachedRigidBody();
    Vec2 rel = stay || kind == Kind::End ? VelocityOf(p.b) - VelocityOf(p.a) : p.beginVelocity;
    // Stored as b minus a, which is other minus self for side 0; side 1 needs it negated, like the
    // normals below.
    col.relativeVelocity = side == 0 ? rel : -rel;
    if (kind == Kind::Begin) {
      if (stay) {
        for (b2Contact* c : p.contacts) CapturePoints(p, c, col.contacts);
      } else {
        col.contacts = p.beginPoints;
      }
      if (side == 1)
        for (auto& cp : col.contacts) cp.normal = -cp.normal;
    }
  }
  // A copy: hooks may add or remove components.
  std::vector<Ref<Component>> receivers;
  for (auto& c : o->Components())
    if (c.get() != self) receivers.emplace_back(c.get());
  for (auto& r : receivers) {
    Component* c = r.Get();
    // Checked again for each receiver, because an earlier hook may have disabled or destroyed it.
    if (!c || !c->IsActiveAndEnabled() || c->IsDestroyed()) continue;
    if (p.trigger) {
      if (kind == Kind::End) c->OnTriggerExit(other);
      else if (stay) c->OnTriggerStay(other);
      else c->OnTriggerEnter(other);
    } else {
      if (kind == Kind::End) c->OnCollisionExit(col);
      else if (stay) c->OnCollisionStay(col);
      else c->OnCollisionEnter(col);
    }
  }
}

void ContactTracker::Deliver() {
  ++delivering_;
  // Hooks can queue more notices, for instance by a query that rebuilds a collider. Looping by
  // index and copying the notice survive a growing vector, and the new ones go out in the same
  // pass.
  for (size_t i = 0; i < notices_.size(); ++i) {
    Notice n = notices_[i];
    ContactPair& p = *n.pair;
    if (n.kind == Kind::Begin) {
      if (p.killed) continue;
      // Both sides learn of the contact, whatever the first one does about it.
      for (int side = 0; side < 2; ++side)
        if (!p.gotBegin[side] && Reachable(p, side, false)) p.gotBegin[side] = p.pending[side] = true;
      for (int side = 0; side < 2; ++side) {
        if (!p.pending[side]) continue;
        p.pending[side] = false;
        if (Reachable(p, side, false)) Run(p, side, Kind::Begin, false);
        // This side's own hook, or the other side's, ended the pair in the meantime; the held-back
        // end goes out now.
        if (p.endAfter[side]) {
          p.endAfter[side] = false;
          p.gotEnd[side] = true;
          if (Reachable(p, side, true)) Run(p, side, Kind::End, false);
        }
      }
    } else {
      for (int side = 0; side < 2; ++side) SendEnd(p, side);
    }
  }
  notices_.clear();
  // Stays for pairs that touched before this step.
  std::vector<ContactPair*> staying;
  // Collected first, since a hook may add or remove pairs and upset a loop over the map. Pairs
  // begun in this step get their first stay in the next.
  for (auto& [key, p] : pairs_)
    if (p->touching > 0 && p->beganStep != step_ && (p->a->HasReceivers() || p->b->HasReceivers()))
      staying.push_back(p.get());
  for (ContactPair* p : staying)
    for (int side = 0; side < 2 && !p->ended; ++side)
      if (p->gotBegin[side] && !p->gotEnd[side] && Reachable(*p, side, false)) Run(*p, side, Kind::Begin, true);
  --delivering_;
  // Only the outermost delivery with nothing left in the queue may free ended pairs; a nested one
  // would pull them from under its caller.
  if (delivering_ == 0 && notices_.empty()) graveyard_.clear();
  // Contacts made from here on count as begun in the next step.
  ++step_;
}

bool ContactTracker::Touching(const Collider* a, const Collider* b) const {
  auto it = pairs_.find(KeyOf(a, b));
  // A pair in limbo is still listed but has a count of 0, so it does not pass as touching.
  return it != pairs_.end() && it->second->touching > 0;
}

void ContactTracker::Clear() {
  pairs_.clear();
  graveyard_.clear();
  limbo_.clear();
  notices_.clear();
  manual_.clear();
  mode_ = EndMode::Queue;
}

}  // namespace engine
