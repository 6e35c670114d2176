/*
 * Keeps a node's links, local transform and components, and derives world values from them on
 * demand. Setters store local values and mark the node and everything below it dirty; LocalToWorld
 * rebuilds the matrix at the next read. Changes of parent, active flag or components are passed to
 * the World, which runs the hooks.
 */
#include "platform/core/Object.h"

#include <algorithm>

#include "platform/core/World.h"

namespace engine {

Object::Object(std::string n) : name(std::move(n)) {}

Object::~Object() {
  // Components go first so that their references to the object stay valid meanwhile.
  components_.clear();
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (!destroyed_) World::Get().OnActiveChanged(this);
}

void Object::SetParent(Object* parent, bool keepWorldPosition) {
  if (parent == parent_ || parent == this) return;
  for (Object* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // World values are read before the links change, since afterwards they would be worked out
  // through the new parent.
  Vec3 worldPos = Position();
  float worldRot = Rotation();
  Vec2 worldScale = LossyScale();
  Object* old = parent_;
  if (old) {
    auto& sib = old->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  if (keepWorldPosition) {
    Vec2 ps = parent ? parent->LossyScale() : Vec2{1, 1};
    float pr = parent ? parent->Rotation() : 0.f;
    localRotation_ = worldRot - pr;
    // A world scale of 6 under a parent scaled by 2 becomes a local 3. A parent scale of zero
    // cannot be divided out, so the world value is stored as it is.
    localScale_.x = ps.x != 0 ? worldScale.x / ps.x : worldScale.x;
    localScale_.y = ps.y != 0 ? worldScale.y / ps.y : worldScale.y;
    Vec2 local = parent ? parent->InverseTransformPoint(worldPos.xy()) : worldPos.xy();
    localPosition_ = Vec3(local, worldPos.z - (parent ? parent->Position().z : 0.f));
  }
  MarkTransformDirty();
  // Comes last, because the World may run hooks that read the new parent and transform.
  if (!prototype_ && !destroyed_) World::Get().OnParentChanged(this, old);
}

Object* Object::Root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

int Object::SiblingIndex() const {
  // A root gives 0, whatever its place among the roots.
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

Object* Object::FindChild(const std::string& n) const {
  for (Object* c : children_)
    if (!c->destroyed_ && c->name == n) return c;
  return nullptr;
}

Object* Object::Find(const std::string& path) const {
  const Object* o = this;
  size_t start = 0;
  while (o && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // Empty parts are skipped, so "A//B" finds the same object as "A/B".
    if (!part.empty()) o = o->FindChild(part);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  // An empty path returns this object, while a path of slashes alone returns null.
  return const_cast<Object*>(o == this && !path.empty() ? nullptr : o);
}

std::string Object::Path() const {
  std::string p = name;
  for (const Object* o = parent_; o; o = o->parent_) p = o->name + "/" + p;
  return p;
}

void Object::MarkTransformDirty() {
  worldDirty_ = true;
  ++version_;
  for (Object* c : children_) c->MarkTransformDirty();
}

void Object::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  MarkTransformDirty();
}
void Object::SetLocalScale(Vec3 s) {
  localScale_ = s;
  MarkTransformDirty();
}
void Object::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  MarkTransformDirty();
}

const Affine& Object::LocalToWorld() const {
  if (worldDirty_) {
    Affine local = Affine::TRS(localPosition_.xy(), localRotation_, {localScale_.x, localScale_.y});
    // The parent brings its own matrix up to date first, so a chain of dirty ancestors is resolved
    // from the top.
    world_ = parent_ ? parent_->LocalToWorld() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

unsigned Object::TransformVersion() const { return version_; }

Vec3 Object::Position() const {
  const Affine& m = LocalToWorld();
  float z = localPosition_.z;
  // Depth is summed separately because the matrix is 2D; the parents' scale does not affect it.
  for (const Object* o = parent_; o; o = o->parent_) z += o->localPosition_.z;
  return {m.tx, m.ty, z};
}

void Object::SetPosition(Vec3 world) {
  float pz = 0;
  for (const Object* o = parent_; o; o = o->parent_) pz += o->localPosition_.z;
  Vec2 local = parent_ ? parent_->InverseTransformPoint(world.xy()) : world.xy();
  SetLocalPosition(Vec3(local, world.z - pz));
}

float Object::Rotation() const {
  float r = localRotation_;
  for (const Object* o = parent_; o; o = o->parent_) r += o->localRotation_;
  return r;
}

void Object::SetRotation(float worldDegrees) {
  float pr = parent_ ? parent_->Rotation() : 0.f;
  SetLocalRotation(worldDegrees - pr);
}

Vec2 Object::LossyScale() const {
  Vec2 s{localScale_.x, localScale_.y};
  for (const Object* o = parent_; o; o = o->parent_) {
    s.x *= o->localScale_.x;
    s.y *= o->localScale_.y;
  }
  return s;
}

Component* Object::AddComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The owner and the prototype flag are set before the World hears of the component, since on an
  // active object Awake runs inside that call.
  raw->object_ = this;
  raw->prototype_ = prototype_;
  components_.push_back(std::move(c));
  if (!prototype_ && !destroyed_) World::Get().OnComponentAdded(raw);
  return raw;
}

}  // namespace engine
