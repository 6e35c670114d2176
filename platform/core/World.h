#pragma once
// Owns every live object and runs their hooks in frame order. The current
// runtime owns the world; reach it with World::Get().
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

constexpr int kPersistentScene = -1;  // objects kept alive across whole-scene loads

class World {
 public:
  static World& Get();

  // A new, active, empty object in the active scene (or under `parent`).
  Object* Create(const std::string& name, Object* parent = nullptr);

  // Deep copy: objects, components and their field values. References that
  // point inside the copied tree point inside the copy. Works on live objects
  // and on template prototypes.
  Object* Instantiate(const Object* original, Object* parent = nullptr);
  Object* Instantiate(const Object* original, Vec3 worldPosition, Object* parent = nullptr);
  // Several roots at once: every copy exists before the first Awake runs.
  std::vector<Object*> InstantiateAll(const std::vector<const Object*>& originals, Object* parent, int scene);

  // Copies trees as prototypes owned by `owned` (no hooks, not in the world).
  static std::vector<Object*> CloneDetached(const std::vector<const Object*>& originals,
                                            std::vector<std::unique_ptr<Object>>& owned);

  // Destruction happens at the end of the frame (or after `delay` seconds of game time).
  void Destroy(Object* o, float delay = 0);
  void Destroy(Component* c);
  // Whole-scene loads leave this object (and its children) alone.
  void KeepAlive(Object* o);

  // "Canvas/TopBar/Back" from the live roots (persistent objects included).
  Object* Find(const std::string& path) const;
  std::vector<Object*> Roots() const;
  std::vector<Object*> RootsOfScene(int scene) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Object* r : roots_)
      if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Object* r : roots_) {
      auto v = r->GetComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), v.begin(), v.end());
    }
    return out;
  }
  size_t ObjectCount() const { return owned_.size(); }
  size_t ComponentCount() const { return components_.size(); }

  // Scenes
  int ActiveScene() const { return activeScene_; }
  void SetActiveScene(int handle) { activeScene_ = handle; }
  int NewSceneHandle() { return ++lastScene_; }
  void DestroyScene(int handle);          // now
  void DestroyAllButPersistent();         // now

  // Frame steps (the frame loop calls these)
  void RunFixedHooks();
  void RunStartAndUpdate();
  void RunLateUpdate();
  void ProcessDestruction();
  // Destroys every object now (tests and shutdown).
  void Clear();

  // Used by Object and Component.
  void OnActiveChanged(Object* o);
  void OnEnabledChanged(Component* c);
  void OnComponentAdded(Component* c);
  void OnParentChanged(Object* o, Object* oldParent);

 private:
  friend class Runtime;
  World() = default;
  void Activate(Object* o, bool parentActive);
  void MarkDestroyed(Object* o);
  void DestroyNow(Object* o);
  void RunHook(Component* c, void (Component::*hook)());
  void Register(Component* c);

  std::vector<std::unique_ptr<Object>> owned_;
  std::vector<Object*> roots_;
  std::vector<Component*> components_;  // creation order; null once removed
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Object*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  struct Delayed {
    Ref<Object> object;
    double time;
  };
  std::vector<Delayed> delayed_;
  bool componentsDirty_ = false;
  int activeScene_ = 0;
  int lastScene_ = 0;
};

// Conveniences in the spirit of the rest of the code.
inline Object* Instantiate(const Object* original, Object* parent = nullptr) {
  return World::Get().Instantiate(original, parent);
}
inline void Destroy(Object* o, float delay = 0) { World::Get().Destroy(o, delay); }
inline void Destroy(Component* c) { World::Get().Destroy(c); }

}  // namespace engine
