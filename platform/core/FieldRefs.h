/*
 * Turns reference and asset fields into JSON and back, and copies them when objects are cloned.
 * Object and component references are resolved from a path through the read context and pass
 * through the clone map on copying, so a clone can point at its own parts. Assets are loaded by
 * path on reading and shared on copying.
 */
#pragma once
// Field traits for references: objects and components are written as paths
// ("Canvas/TopBar/Back", "Canvas/TopBar/Back:Button"), assets as asset paths.
#include "platform/asset/Assets.h"
#include "platform/core/Field.h"
#include "platform/core/Object.h"

namespace engine {

// An asset held by a field: its path and the loaded asset.
template <class T>
struct Asset {
  std::string path;
  std::shared_ptr<T> ptr;
  Asset() = default;
  Asset(std::shared_ptr<T> p, std::string path_ = {}) : path(std::move(path_)), ptr(std::move(p)) {}
  T* Get() const { return ptr.get(); }
  T* operator->() const { return ptr.get(); }
  explicit operator bool() const { return ptr != nullptr; }
};

// Splits "path:Type" and finds the component (by registered name, or the first of type T).
Component* FindComponentForRef(Object* o, const std::string& typeName, const std::function<bool(Component*)>& isT);
Object* ResolveRefObject(const std::string& text, std::string& typeName, ReadContext& ctx);

template <>
struct FieldTraits<Ref<Object>> {
  static void Read(const Json& j, Ref<Object>& v, ReadContext& ctx) {
    if (j.is_null()) {
      v = nullptr;
      return;
    }
    if (!j.is_string()) ctx.Fail("expected an object path");
    std::string type;
    // The type name that comes back is dropped, because an object reference needs only the path.
    v = ResolveRefObject(j.get<std::string>(), type, ctx);
  }
  static Json Write(const Ref<Object>& v, WriteContext& ctx) {
    return v ? Json(ctx.PathOf(v.Get())) : Json(nullptr);
  }
  static void Copy(Ref<Object>& d, const Ref<Object>& s, const CloneMap& map) { d = map.Map(s.Get()); }
};

template <class T>
struct FieldTraits<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static void Read(const Json& j, Ref<T>& v, ReadContext& ctx) {
    if (j.is_null()) {
      v = nullptr;
      return;
    }
    if (!j.is_string()) ctx.Fail("expected a component path");
    std::string type;
    Object* o = ResolveRefObject(j.get<std::string>(), type, ctx);
    // The lambda carries the test for T into a function that is not a template and so cannot name
    // T itself.
    Component* c = FindComponentForRef(o, type, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
    if (!c) ctx.Fail("no matching component on '" + j.get<std::string>() + "'");
    v = dynamic_cast<T*>(c);
  }
  static Json Write(const Ref<T>& v, WriteContext& ctx) {
    if (!v) return nullptr;
    // The type name follows the colon because an object can hold several components and its path
    // alone would not tell them apart.
    return ctx.PathOf(v->object()) + ":" + v->TypeName();
  }
  static void Copy(Ref<T>& d, const Ref<T>& s, const CloneMap& map) {
    d = dynamic_cast<T*>(map.Map(static_cast<Component*>(s.Get())));
  }
};

template <class T>
struct FieldTraits<Asset<T>> {
  static void Read(const Json& j, Asset<T>& v, ReadContext& ctx) {
    // An empty string counts as null and clears both the path and the pointer.
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
      v = {};
      return;
    }
    if (!j.is_string()) ctx.Fail("expected an asset path");
    v.path = j.get<std::string>();
    v.ptr = Assets::Load<T>(v.path);
    if (!v.ptr) ctx.Fail("missing or broken asset '" + v.path + "'");
  }
  // The path is what gets written, so an asset built in code with a pointer but no path comes out
  // as null.
  static Json Write(const Asset<T>& v, WriteContext&) { return v.path.empty() ? Json(nullptr) : Json(v.path); }
  static void Copy(Asset<T>& d, const Asset<T>& s, const CloneMap&) { d = s; }
};

}  // namespace engine
