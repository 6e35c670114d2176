/*
 * Holds one node's state, links and transform, and the templates that look up components. Parent
 * and child links are plain pointers, whereas components are owned here. The World sets the
 * activation and destruction flags directly as a friend, and the lookups read them to pass over
 * what is on its way out. World transforms are cached and refreshed on reading, so const getters
 * can still write the cache.
 */
#pragma once
// A node of the scene tree: name, tag, layer, active flag, transform
// (position x y z, scale x y z, rotation about the view axis in degrees) and
// components. Objects are owned by the World; code keeps Ref<Object>.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class Object : public Lifetime {
 public:
  explicit Object(std::string name = "Object");
  ~Object() override;
  // Not copyable, because the World, the parent and the children hold its address and each
  // component has one owner. World::Instantiate makes copies instead.
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::string name;
  std::string tag;
  int layer = 0;

  // ---- activation ----------------------------------------------------------
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // ---- hierarchy -----------------------------------------------------------
  Object* Parent() const { return parent_; }
  const std::vector<Object*>& Children() const { return children_; }
  void SetParent(Object* parent, bool keepWorldPosition = true);
  Object* Root();
  int SiblingIndex() const;
  // "Child/GrandChild" below this object.
  Object* Find(const std::string& path) const;
  Object* FindChild(const std::string& name) const;
  std::string Path() const;  // from the scene root: "Canvas/TopBar/Back"

  // ---- transform -----------------------------------------------------------
  Vec3 LocalPosition() const { return localPosition_; }
  Vec3 LocalScale() const { return localScale_; }
  float LocalRotation() const { return localRotation_; }
  void SetLocalPosition(Vec3 p);
  // Keeps the current depth; without this overload a Vec2 would convert to a Vec3 with z = 0.
  void SetLocalPosition(Vec2 p) { SetLocalPosition(Vec3(p, localPosition_.z)); }
  void SetLocalScale(Vec3 s);
  void SetLocalScale(float s) { SetLocalScale(Vec3(s, s, s)); }
  void SetLocalRotation(float degrees);

  Vec3 Position() const;  // world
  Vec2 Position2() const { return Position().xy(); }
  void SetPosition(Vec3 world);
  void SetPosition(Vec2 world) { SetPosition(Vec3(world, Position().z)); }
  float Rotation() const;  // world, degrees
  void SetRotation(float worldDegrees);
  Vec2 LossyScale() const;  // world scale (product of the scales above)
  const Affine& LocalToWorld() const;
  // Inverted afresh on each call, so keep the result when converting many points.
  Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }
  // Changes every time this object or a parent moves, scales or turns.
  unsigned TransformVersion() const;

  // ---- components ----------------------------------------------------------
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    // The pointer was made as a T right here, so the static cast holds. On an object already
    // active in the world, Awake has run by the time this returns.
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<A>(args)...)));
  }
  Component* AddComponent(std::unique_ptr<Component> c);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T>
  T* GetComponent() const {
    // Destroyed components stay in the list until World::ProcessDestruction removes them, so they
    // are skipped. The first match in order of adding wins.
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // Prototypes are let through although they are not active in the hierarchy, so templates can
    // be searched.
    if (!includeInactive && !activeInHierarchy_ && !prototype_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    // Depth first: a whole branch is searched before the next sibling.
    for (Object* ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    // Starts with this object itself and pays no heed to active flags.
    for (const Object* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  bool IsDestroyed() const { return destroyed_; }
  bool IsPrototype() const { return prototype_; }
  // Template objects never run hooks and are owned by their template.
  void MakePrototype() { prototype_ = true; }
  int SceneHandle() const { return scene_; }

 private:
  friend class World;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && !prototype_) return;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Object* ch : children_) ch->CollectInChildren<T>(out, includeInactive);
  }
  void MarkTransformDirty();
  void UpdateActiveInHierarchy();

  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set when the world adopts the object
  // Set as soon as destruction is queued, while the memory is freed later.
  bool destroyed_ = false;
  bool prototype_ = false;
  // Marks nodes for the sweep that drops them from the World's list of owned objects.
  bool released_ = false;
  int scene_ = 0;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 localPosition_{0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  float localRotation_ = 0;
  // Valid only while worldDirty_ is false.
  mutable Affine world_;
  mutable bool worldDirty_ = true;
  mutable unsigned version_ = 1;
};

template <class T>
T* Component::GetComponent() const {
  // Defined here because the body needs the complete Object type; a component not yet attached
  // yields null.
  return object_ ? object_->GetComponent<T>() : nullptr;
}

}  // namespace engine

#include "platform/core/FieldRefs.h"
