#pragma once
// Follows which colliders touch, from Box2D's contact callbacks and from our
// own overlap tests for triggers between bodies Box2D does not pair
// (kinematic with kinematic or static). Several fixture contacts of one
// collider pair make one contact. After each step it delivers begin, stay and
// end notices to both objects; every side sees begin, stays, end, each once.
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/Collision.h"

namespace engine {

class Collider;

struct ContactPair {
  Collider* a = nullptr;  // the older collider

  Collider* b = nullptr;
  Ref<Collider> refA, refB;
  bool trigger = false;
  int touching = 0;       // fixture contacts (Box2D and our own)
  unsigned long beganStep = 0;
  bool limbo = false;     // fixtures rebuilt: an end waits a step or two
  int limboSteps = 0;
  bool ended = false;     // out of the pair table
  bool killed = false;    // a collider left: no begin is delivered any more
  bool gotBegin[2] = {false, false};
  bool gotEnd[2] = {false, false};
  bool pending[2] = {false, false};   // begin committed, its hooks not run yet
  bool endAfter[2] = {false, false};  // ended while the begin was pending
  Vec2 beginVelocity;                 // b's velocity minus a's when it began
  std::vector<ContactPoint> beginPoints;  // normals from b towards a
  std::vector<b2Contact*> contacts;   // touching solid Box2D contacts
};

class ContactTracker : public b2ContactListener, public b2ContactFilter {
 public:
  // What a fixture contact that ends outside a step does to its pair.
  enum class EndMode { Queue, Keep, Silent };
  void SetEndMode(EndMode m) { mode_ = m; }
  EndMode Mode() const { return mode_; }

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  // Triggers on kinematic bodies against kinematic and static colliders.
  void UpdateKinematicTriggers(b2World& world, const std::vector<b2Body*>& kinematic);
  // Before a fixture is destroyed: forget our own overlaps of it.
  void ForgetFixture(b2Fixture* f);
  // A collider leaves the world: its pairs end now and both sides hear it.
  void EndAllOf(Collider* c);
  // After a step: rebuilt pairs that did not touch again end.
  void ResolveLimbo();
  // Begin and end notices of the step, then stays.
  void Deliver();
  void Clear();
  bool Touching(const Collider* a, const Collider* b) const;
  size_t PairCount() const { return pairs_.size(); }

 private:
  struct Key {
    const void* a;
    const void* b;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      auto x = reinterpret_cast<std::uintptr_t>(k.a), y = reinterpret_cast<std::uintptr_t>(k.b);
      return static_cast<size_t>(x * 0x9E3779B97F4A7C15ull ^ (y + 0x7F4A7C15ull + (x << 6) + (x >> 2)));
    }
  };
  enum class Kind { Begin, End };
  struct Notice {
    Kind kind;
    ContactPair* pair;
  };
  static Key KeyOf(const void* x, const void* y) { return x < y ? Key{x, y} : Key{y, x}; }
  void Touch(b2Fixture* fa, b2Fixture* fb, b2Contact* contact);
  void Untouch(b2Fixture* fa, b2Fixture* fb, b2Contact* contact);
  void Kill(ContactPair* p);
  bool Reachable(ContactPair& p, int side, bool ending) const;
  void Run(ContactPair& p, int side, Kind kind, bool stay);
  void SendEnd(ContactPair& p, int side);
  void CapturePoints(ContactPair& p, b2Contact* c, std::vector<ContactPoint>& out) const;

  std::unordered_map<Key, std::unique_ptr<ContactPair>, KeyHash> pairs_;
  std::vector<std::unique_ptr<ContactPair>> graveyard_;  // ended, still named by notices
  std::vector<ContactPair*> limbo_;
  std::vector<Notice> notices_;
  struct Manual {
    bool seen = false;
  };
  std::unordered_map<Key, Manual, KeyHash> manual_;  // fixture pairs we test ourselves
  EndMode mode_ = EndMode::Queue;
  int delivering_ = 0;
  unsigned long step_ = 1;
};

}  // namespace engine
