/*
 * Finds the object under the pointer and turns the frame's input state into hook calls on that
 * object's components. Route picks once, sends hover exit and enter, then down or drag, then up
 * and click. The pressed and hovered objects are kept per runtime between frames, so drag and
 * release go to the object that was pressed, wherever the pointer is by then.
 */
#include "platform/input/PointerRouter.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/View.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvent.h"
#include "platform/runtime/Runtime.h"

namespace engine {
namespace {
struct RouterState {
  std::vector<PointerTarget*> targets;
  Ref<Object> pressed;
  Ref<Object> hover;
  Vec2 pressScreen, pressWorld;
};
RouterState& R() { return Runtime::Current().State<RouterState>(); }

// Works from a copy of the component list, so a hook may add or remove components during the loop;
// each one is checked again just before its call.
void Notify(Object* o, void (Component::*hook)(const PointerEvent&), const PointerEvent& e) {
  if (!o || o->IsDestroyed()) return;
  std::vector<Ref<Component>> comps;
  for (auto& c : o->Components()) comps.emplace_back(c.get());
  for (auto& r : comps)
    if (Component* c = r.Get(); c && c->IsActiveAndEnabled()) (c->*hook)(e);
}
}  // namespace

HitRank WorldRankOf(const Object* o) {
  HitRank rank;
  rank.depth = o->Position().z;
  SortKey key;
  // The first component that supplies a sort key decides the layer and order; without one both
  // stay 0.
  for (auto& c : o->Components())
    if (c->GetSortKey(key)) {
      rank.layer = key.layer;
      rank.order = key.order;
      break;
    }
  return rank;
}

void PointerRouter::Add(PointerTarget* t) { R().targets.push_back(t); }
void PointerRouter::Remove(PointerTarget* t) {
  auto& v = R().targets;
  v.erase(std::remove(v.begin(), v.end(), t), v.end());
}

Object* PointerRouter::Pick(Vec2 screen) {
  Vec2 world = View::ScreenToWorld(screen);
  Object* best = nullptr;
  HitRank bestRank;
  for (PointerTarget* t : R().targets) {
    Component* c = t->TargetComponent();
    if (!c || !c->IsActiveAndEnabled()) continue;
    HitRank rank;
    if (!t->HitTest(screen, world, rank)) continue;
    // Above is strict, so on a full tie the target registered earlier stays the best.
    if (!best || rank.Above(bestRank)) {
      best = c->object();
      bestRank = rank;
    }
  }
  return best;
}

Object* PointerRouter::Pressed() { return R().pressed.Get(); }

void PointerRouter::Route() {
  auto& r = R();
  Vec2 screen = Input::PointerPosition();
  PointerEvent e;
  e.screen = screen;
  e.world = View::ScreenToWorld(screen);
  Object* under = Pick(screen);

  if (under != r.hover.Get()) {
    if (Object* old = r.hover.Get()) {
      e.target = old;
      Notify(old, &Component::OnPointerExit, e);
    }
    r.hover = under;
    if (under) {
      e.target = under;
      Notify(under, &Component::OnPointerEnter, e);
    }
  }
  // A press over nothing stores null, so dragging onto an object later sends it no drag, up or
  // click.
  if (Input::PointerDown()) {
    r.pressed = under;
    r.pressScreen = screen;
    r.pressWorld = e.world;
  }
  e.pressScreen = r.pressScreen;
  e.pressWorld = r.pressWorld;
  if (Input::PointerDown() && under) {
    e.target = under;
    Notify(under, &Component::OnPointerDown, e);
  } else if (Input::PointerHeld() && r.pressed) {
    e.target = r.pressed.Get();
    Notify(r.pressed.Get(), &Component::OnPointerDrag, e);
  }
  if (Input::PointerUp()) {
    Object* p = r.pressed.Get();
    // Cleared before the hooks run, so Pressed() is already null inside OnPointerUp and
    // OnPointerClick.
    r.pressed = nullptr;
    if (p) {
      e.target = p;
      Notify(p, &Component::OnPointerUp, e);
      if (under == p) Notify(p, &Component::OnPointerClick, e);
    }
  }
}

void PointerRouter::Reset() {
  R().pressed = nullptr;
  R().hover = nullptr;
}

}  // namespace engine
