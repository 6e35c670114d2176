/*
 * Keeps the live objects and components and drives their life cycle. New and copied objects are
 * linked as roots or children; Activate and OnComponentAdded then run Awake and OnEnable and queue
 * the component for Start. The per-frame passes walk the shared component list and call hooks only
 * on entries that are live and started. Destroy merely flags and queues; ProcessDestruction later
 * runs OnDisable and OnDestroy, unlinks and frees, then compacts the list slots that were set to
 * null.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <exception>

#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/routine/Routine.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"

namespace engine {

World& World::Get() { return Runtime::Current().GetWorld(); }

// A std::exception from a hook is logged and the caller carries on, so one failing component does
// not stop the others. Anything else that is thrown still propagates.
void World::RunHook(Component* c, void (Component::*hook)()) {
  try {
    (c->*hook)();
  } catch (const std::exception& e) {
    Log::Error(std::string("Error in ") + c->TypeName() + " on " + (c->object() ? c->object()->Path() : "?") + ": " +
               e.what());
  }
}

Object* World::Create(const std::string& name, Object* parent) {
  auto owned = std::make_unique<Object>(name);
  Object* o = owned.get();
  owned_.push_back(std::move(owned));
  o->scene_ = parent ? parent->scene_ : activeScene_;
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o);
  } else {
    roots_.push_back(o);
  }
  o->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
  return o;
}

Object* World::Instantiate(const Object* original, Object* parent) {
  if (!original) return nullptr;
  auto v = InstantiateAll({original}, parent, parent ? parent->scene_ : activeScene_);
  return v.empty() ? nullptr : v[0];
}

Object* World::Instantiate(const Object* original, Vec3 worldPosition, Object* parent) {
  Object* o = Instantiate(original, parent);
  if (o) o->SetPosition(worldPosition);
  return o;
}

namespace {
// Builds only the structure: one prototype per source object, with fresh components whose fields
// are not copied yet. The map and the pair list collect what CloneDetached needs to fill them
// afterwards.
Object* CopyTree(const Object* src, CloneMap& map, std::vector<std::pair<const Component*, Component*>>& comps,
                 std::vector<std::unique_ptr<Object>>& owned) {
  auto fresh = std::make_unique<Object>(src->name);
  Object* o = fresh.get();
  o->MakePrototype();  // no hooks and no registration until the whole copy is adopted
  owned.push_back(std::move(fresh));
  o->tag = src->tag;
  o->layer = src->layer;
  o->SetActive(src->ActiveSelf());
  o->SetLocalPosition(src->LocalPosition());
  o->SetLocalScale(src->LocalScale());
  o->SetLocalRotation(src->LocalRotation());
  map.objects[src] = o;
  for (auto& c : src->Components()) {
    if (c->IsDestroyed()) continue;
    const ComponentType* type = ComponentRegistry::Find(typeid(*c));
    if (!type) {
      Log::Error("Cannot copy an unregistered component on " + src->Path());
      continue;
    }
    auto copy = type->create();
    copy->SetEnabled(c->Enabled());
    comps.emplace_back(c.get(), copy.get());
    o->AddComponent(std::move(copy));
  }
  for (Object* ch : src->Children()) {
    if (ch->IsDestroyed()) continue;
    CopyTree(ch, map, comps, owned)->SetParent(o, false);
  }
  return o;
}
}  // namespace

// Two passes: the trees are built before any field is copied, because a component in the first
// tree may refer to an object in the last, and the map must already know that object's copy.
std::vector<Object*> World::CloneDetached(const std::vector<const Object*>& originals,
                                          std::vector<std::unique_ptr<Object>>& owned) {
  CloneMap map;
  std::vector<std::pair<const Component*, Component*>> comps;
  std::vector<Object*> roots;
  for (const Object* src : originals)
    if (src) roots.push_back(CopyTree(src, map, comps, owned));
  // Field values, with references into the copied trees remapped.
  for (auto& [src, dst] : comps) CopyFields(ComponentRegistry::Find(typeid(*src))->fields, dst, src, map);
  return roots;
}

std::vector<Object*> World::InstantiateAll(const std::vector<const Object*>& originals, Object* parent, int scene) {
  std::vector<std::unique_ptr<Object>> fresh;
  std::vector<Object*> roots = CloneDetached(originals, fresh);
  // Adopt: every copy joins the world, then they wake up together.
  for (auto& f : fresh) {
    f->scene_ = scene;
    f->prototype_ = false;
    // Starting as inactive makes the later Activate call see a change; with the flag already true
    // it would return early and no Awake would run.
    f->activeInHierarchy_ = false;
    f->MarkTransformDirty();
    for (auto& c : f->components_) {
      c->prototype_ = false;
      Register(c.get());
    }
    owned_.push_back(std::move(f));
  }
  for (Object* o : roots) {
    if (parent) {
      o->parent_ = parent;
      parent->children_.push_back(o);
    } else {
      roots_.push_back(o);
    }
  }
  // Roots wake in order, each with its subtree. With originals {A, B}, A's Awake can already reach
  // the copy of B, but B's own Awake has not run yet.
  for (Object* o : roots) Activate(o, o->parent_ ? o->parent_->activeInHierarchy_ : true);
  return roots;
}

void World::Register(Component* c) {
  components_.push_back(c);
}

void World::OnComponentAdded(Component* c) {
  Object* o = c->object_;
  // On an inactive object the component is only recorded; Activate runs its Awake once the object
  // turns active. The search avoids a second entry, which would make the frame hooks run twice.
  if (o->prototype_ || !o->activeInHierarchy_) {
    // The world learns about components of objects it owns even while inactive.
    if (!o->prototype_ && std::find(components_.begin(), components_.end(), c) == components_.end()) Register(c);
    return;
  }
  Register(c);
  c->awoken_ = true;
  RunHook(c, &Component::Awake);
  if (c->enabled_ && !c->destroyed_ && o->activeInHierarchy_) {
    c->live_ = true;
    RunHook(c, &Component::OnEnable);
    pendingStart_.emplace_back(c);
  }
}

// Walks down only while the state changes. If a parent is switched on but a child has activeSelf_
// false, the child's new state equals its stored one, so the call returns there and the child's
// subtree stays asleep.
void World::Activate(Object* o, bool parentActive) {
  bool now = parentActive && o->activeSelf_ && !o->destroyed_;
  if (now == o->activeInHierarchy_) return;
  o->activeInHierarchy_ = now;
  // Copies: hooks may add or remove components and children.
  std::vector<Component*> comps;
  for (auto& c : o->components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (c->destroyed_) continue;
    if (now) {
      if (!c->awoken_) {
        c->awoken_ = true;
        RunHook(c, &Component::Awake);
      }
      if (c->enabled_ && !c->live_ && o->activeInHierarchy_) {
        c->live_ = true;
        RunHook(c, &Component::OnEnable);
        if (!c->started_) pendingStart_.emplace_back(c);
      }
    } else if (c->live_) {
      c->live_ = false;
      RunHook(c, &Component::OnDisable);
      c->StopAllRoutines();
    }
  }
  std::vector<Object*> kids = o->children_;
  // The current flag is passed rather than now, since a hook above may have switched this object
  // the other way in the meantime.
  for (Object* ch : kids)
    if (!ch->destroyed_) Activate(ch, o->activeInHierarchy_);
}

void World::OnActiveChanged(Object* o) {
  if (o->prototype_) return;
  Activate(o, o->parent_ ? o->parent_->activeInHierarchy_ : true);
}

// Enabling a component on an inactive object runs no hook, because being live needs both flags;
// Activate picks it up later. Unlike deactivating the object, disabling a component leaves its
// routines alone.
void World::OnEnabledChanged(Component* c) {
  Object* o = c->object_;
  if (!o || o->prototype_ || c->destroyed_) return;
  bool now = c->enabled_ && o->activeInHierarchy_;
  if (now == c->live_) return;
  if (now) {
    if (!c->awoken_) {
      c->awoken_ = true;
      RunHook(c, &Component::Awake);
    }
    c->live_ = true;
    RunHook(c, &Component::OnEnable);
    if (!c->started_) pendingStart_.emplace_back(c);
  } else {
    c->live_ = false;
    RunHook(c, &Component::OnDisable);
  }
}

void World::OnParentChanged(Object* o, Object* oldParent) {
  if (o->prototype_) return;
  if (!oldParent) roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
  if (!o->parent_) {
    roots_.push_back(o);
  } else {
    // A new parent decides the scene of the whole moved subtree; an object that becomes a root
    // keeps the scene it had.
    std::vector<Object*> all{o};
    while (!all.empty()) {
      Object* x = all.back();
      all.pop_back();
      x->scene_ = o->parent_->scene_;
      for (Object* ch : x->children_) all.push_back(ch);
    }
  }
  Activate(o, o->parent_ ? o->parent_->activeInHierarchy_ : true);
}

void World::KeepAlive(Object* o) {
  if (!o) return;
  if (o->parent_) {
    Log::Warning("Only root objects are kept alive across loads: keeping " + o->Root()->name);
    o = o->Root();
  }
  std::vector<Object*> all{o};
  while (!all.empty()) {
    Object* x = all.back();
    all.pop_back();
    x->scene_ = kPersistentScene;
    for (Object* ch : x->children_) all.push_back(ch);
  }
}

// Flags the whole subtree at once, so a later Destroy on any part of it returns early. Hooks and
// freeing wait for ProcessDestruction.
void World::MarkDestroyed(Object* o) {
  o->destroyed_ = true;
  for (auto& c : o->components_) c->destroyed_ = true;
  for (Object* ch : o->children_) MarkDestroyed(ch);
}

void World::Destroy(Object* o, float delay) {
  if (!o || o->destroyed_) return;
  if (o->prototype_) {
    Log::Error("Templates are not destroyed through the world: " + o->name);
    return;
  }
  if (delay > 0) {
    // The entry holds a Ref, so an object freed sooner simply drops out. Called at 10 s with a
    // delay of 2, it falls due in the first ProcessDestruction at or after 12 s, and is not
    // flagged until then.
    delayed_.push_back({o, Time::TimeSinceStart() + delay});
    return;
  }
  MarkDestroyed(o);
  destroyQueue_.push_back(o);
}

void World::Destroy(Component* c) {
  if (!c || c->destroyed_) return;
  c->destroyed_ = true;
  componentDestroyQueue_.push_back(c);
}

// Works in separate passes so that hooks can still reach their relatives: OnDisable over the whole
// subtree, then OnDestroy for components that were awoken, then unlinking, and only then freeing.
void World::DestroyNow(Object* o) {
  // hooks first, deepest last, while the tree is still whole
  std::vector<Object*> order{o};
  for (size_t i = 0; i < order.size(); ++i)
    for (Object* ch : order[i]->children_) order.push_back(ch);
  for (Object* x : order) {
    x->destroyed_ = true;
    for (auto& c : x->components_) {
      c->destroyed_ = true;
      if (c->live_) {
        c->live_ = false;
        RunHook(c.get(), &Component::OnDisable);
      }
      c->StopAllRoutines();
    }
  }
  for (Object* x : order)
    for (auto& c : x->components_)
      if (c->awoken_) {
        c->awoken_ = false;
        RunHook(c.get(), &Component::OnDestroy);
        c->StopAllRoutines();
      }
  if (o->parent_) {
    auto& sib = o->parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
    o->parent_ = nullptr;
  } else {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
  }
  for (Object* x : order) {
    for (auto& c : x->components_) {
      auto it = std::find(components_.begin(), components_.end(), c.get());
      if (it != components_.end()) *it = nullptr;
      componentsDirty_ = true;
    }
  }
  // ownership: release every node of the subtree
  for (Object* x : order) {
    x->children_.clear();
    x->released_ = true;
  }
  for (auto& up : owned_)
    if (up && up->released_) up.reset();
  owned_.erase(std::remove(owned_.begin(), owned_.end(), nullptr), owned_.end());
}

void World::ProcessDestruction() {
  double now = Time::TimeSinceStart();
  for (size_t i = 0; i < delayed_.size();) {
    if (!delayed_[i].object) {
      delayed_.erase(delayed_.begin() + static_cast<long>(i));
    } else if (delayed_[i].time <= now) {
      Object* o = delayed_[i].object.Get();
      delayed_.erase(delayed_.begin() + static_cast<long>(i));
      Destroy(o);
    } else {
      ++i;
    }
  }
  // OnDestroy hooks may destroy more: loop until nothing is left.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // Working on a moved-out queue lets hooks append to the member without disturbing this loop;
    // those additions are handled in the next round.
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : comps) {
      Object* o = c->object_;
      if (!o || o->destroyed_) continue;  // goes with its object
      if (c->live_) {
        c->live_ = false;
        RunHook(c, &Component::OnDisable);
      }
      c->StopAllRoutines();
      if (c->awoken_) RunHook(c, &Component::OnDestroy);
      auto it = std::find(components_.begin(), components_.end(), c);
      if (it != components_.end()) *it = nullptr;
      componentsDirty_ = true;
      auto& list = o->components_;
      list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
    }
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    // Destroying a child and then its parent in one frame queues both, child first. The child is
    // passed over here and goes with the parent's subtree.
    for (Object* o : objs) {
      // Skip objects whose ancestor is also queued: they go with it.
      bool ancestorQueued = false;
      for (Object* p = o->parent_; p; p = p->parent_)
        if (std::find(objs.begin(), objs.end(), p) != objs.end()) ancestorQueued = true;
      if (!ancestorQueued) DestroyNow(o);
    }
  }
  if (componentsDirty_) {
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
    componentsDirty_ = false;
  }
  pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), [](auto& r) { return !r; }),
                      pendingStart_.end());
}

void World::DestroyScene(int handle) {
  for (Object* r : RootsOfScene(handle)) {
    MarkDestroyed(r);
    destroyQueue_.push_back(r);
  }
  ProcessDestruction();
}

void World::DestroyAllButPersistent() {
  for (Object* r : Roots())
    if (r->scene_ != kPersistentScene && !r->destroyed_) {
      MarkDestroyed(r);
      destroyQueue_.push_back(r);
    }
  ProcessDestruction();
}

// Persistent roots go too. The active scene returns to 0, but lastScene_ is kept, so new scene
// handles go on counting from the last one.
void World::Clear() {
  for (Object* r : Roots())
    if (!r->destroyed_) {
      MarkDestroyed(r);
      destroyQueue_.push_back(r);
    }
  delayed_.clear();
  ProcessDestruction();
  pendingStart_.clear();
  activeScene_ = 0;
}

std::vector<Object*> World::Roots() const { return roots_; }

std::vector<Object*> World::RootsOfScene(int scene) const {
  std::vector<Object*> out;
  for (Object* r : roots_)
    if (r->scene_ == scene) out.push_back(r);
  return out;
}

// "Canvas/TopBar/Back" splits into the root name Canvas and the rest, TopBar/Back. Roots may share
// a name: if one lacks the rest of the path, the search goes on with the next.
Object* World::Find(const std::string& path) const {
  auto slash = path.find('/');
  std::string first = path.substr(0, slash);
  for (Object* r : roots_) {
    if (r->destroyed_ || r->name != first) continue;
    if (slash == std::string::npos) return r;
    if (Object* o = r->Find(path.substr(slash + 1))) return o;
  }
  return nullptr;
}

// The count is taken before the loop, so components added by a hook wait for the next pass, and
// indexing stays valid when the vector grows. FixedUpdate is held back until Start has been
// called.
void World::RunFixedHooks() {
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->live_ && c->started_) RunHook(c, &Component::FixedUpdate);
  }
}

// Components that first become live during a Start land in the fresh pending list, so their own
// Start, and with it Update, waits for the next frame.
void World::RunStartAndUpdate() {
  // First-frame hooks for everything that became live since the last frame.
  auto starting = std::move(pendingStart_);
  pendingStart_.clear();
  for (auto& r : starting) {
    Component* c = r.Get();
    // A component enabled, disabled and enabled again before its Start is queued twice; the second
    // entry finds started_ set and is dropped.
    if (!c || c->destroyed_ || c->started_) continue;
    if (!c->live_) {
      pendingStart_.push_back(r);  // starts when it is enabled again
      continue;
    }
    c->started_ = true;
    RunHook(c, &Component::Start);
  }
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->live_ && c->started_) RunHook(c, &Component::Update);
  }
}

void World::RunLateUpdate() {
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->live_ && c->started_) RunHook(c, &Component::LateUpdate);
  }
}

}  // namespace engine
