/*
 * Turns a pointer to member into three type-erased functions that read a value from JSON, write it
 * back and copy it between owners. A type's static Fields fills a FieldList through Add, which
 * picks the FieldTraits for the member's type at compile time. ReadFields, WriteFields and
 * CopyFields then work on an untyped owner with such a list. Vectors and plain structs call the
 * traits of what they hold, so nested data recurses. One ReadContext is passed down a whole read
 * and carries the position, and one CloneMap is passed down a copy.
 */
#pragma once
// Named fields of components and data structs. Scene and template files set
// them by name; clones copy them; the automation dump writes them.
#include "platform/core/EnumNames.h"
#include <nlohmann/json.hpp>

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

using Json = nlohmann::json;
class Object;
class Component;

// A file or field could not be read; the message names the file and the path.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Resolves references while a scene or template file is read.
class ReadContext {
 public:
  virtual ~ReadContext() = default;
  // Path from the file's roots: "Canvas/TopBar/Back". Null when absent.
  virtual Object* FindObject(const std::string& path) = 0;
  // The readers below rely on this not returning: the conversion after each check runs only when
  // the JSON has the right kind.
  [[noreturn]] void Fail(const std::string& message) const;
  std::string file;   // "scenes/Splash.json"
  std::string where;  // "Canvas/TopBar: Button.colour"
};

// Names objects when fields are written out (the dump).
class WriteContext {
 public:
  virtual ~WriteContext() = default;
  virtual std::string PathOf(const Object* o);
};

// Original to copy, for references inside a cloned tree.
class CloneMap {
 public:
  std::unordered_map<const Object*, Object*> objects;
  Object* Map(Object* o) const;
  Component* Map(Component* c) const;
};

// Left undefined on purpose of the compiler: adding a field whose type matches no specialisation
// fails to build instead of being skipped at run time.
template <class T, class = void>
struct FieldTraits;

class FieldList;
template <class T, class = void>
struct HasFields : std::false_type {};
// Chosen when T::Fields can be called with a FieldList; an inherited static Fields counts too, so
// a derived type without its own still lists its base's fields.
template <class T>
struct HasFields<T, std::void_t<decltype(T::Fields(std::declval<FieldList&>()))>> : std::true_type {};

struct FieldInfo {
  std::string name;
  std::function<void(void* owner, const Json&, ReadContext&)> read;
  std::function<Json(const void* owner, WriteContext&)> write;
  std::function<void(void* dst, const void* src, const CloneMap&)> copy;
};

// For a component the void pointer must have been made from a Component pointer, because the cast
// goes back through that base. With several bases the two addresses can differ, and a pointer made
// from the derived type would then land on the wrong bytes.
template <class C>
C* FieldOwnerCast(void* p) {
  if constexpr (std::is_base_of_v<Component, C>) return static_cast<C*>(static_cast<Component*>(p));
  else return static_cast<C*>(p);
}
template <class C>
const C* FieldOwnerCast(const void* p) {
  if constexpr (std::is_base_of_v<Component, C>) return static_cast<const C*>(static_cast<const Component*>(p));
  else return static_cast<const C*>(p);
}

class FieldList {
 public:
  // C is the class that declares the member, so a base's field added through a derived type casts
  // the owner to the base.
  template <class C, class M>
  FieldList& Add(const std::string& name, M C::*member) {
    FieldInfo f;
    f.name = name;
    f.read = [member](void* o, const Json& j, ReadContext& ctx) {
      FieldTraits<M>::Read(j, FieldOwnerCast<C>(o)->*member, ctx);
    };
    f.write = [member](const void* o, WriteContext& ctx) {
      return FieldTraits<M>::Write(FieldOwnerCast<C>(o)->*member, ctx);
    };
    f.copy = [member](void* d, const void* s, const CloneMap& map) {
      FieldTraits<M>::Copy(FieldOwnerCast<C>(d)->*member, FieldOwnerCast<C>(s)->*member, map);
    };
    // A repeated name replaces the earlier entry in its place. A derived type can thus redefine a
    // base field after calling the base's Fields, and the list order stays the same.
    for (auto& existing : fields_)
      if (existing.name == name) {
        existing = std::move(f);
        return *this;
      }
    fields_.push_back(std::move(f));
    return *this;
  }
  const std::vector<FieldInfo>& All() const { return fields_; }
  // The result points into the vector, so a later Add that grows the list invalidates it.
  const FieldInfo* Find(const std::string& name) const {
    for (auto& f : fields_)
      if (f.name == name) return &f;
    return nullptr;
  }

 private:
  std::vector<FieldInfo> fields_;
};

// Reads every key of `j` into the fields; an unknown key is an error.
void ReadFields(const FieldList& fields, void* owner, const Json& j, ReadContext& ctx,
                const std::vector<std::string>& ignoredKeys = {});
Json WriteFields(const FieldList& fields, const void* owner, WriteContext& ctx);
void CopyFields(const FieldList& fields, void* dst, const void* src, const CloneMap& map);

// ---- value traits -------------------------------------------------------

template <class T>
struct PlainCopy {
  static void Copy(T& d, const T& s, const CloneMap&) { d = s; }
};

template <>
struct FieldTraits<bool> : PlainCopy<bool> {
  static void Read(const Json& j, bool& v, ReadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("expected true or false");
    v = j.get<bool>();
  }
  static Json Write(const bool& v, WriteContext&) { return v; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> : PlainCopy<T> {
  static void Read(const Json& j, T& v, ReadContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number");
    if constexpr (std::is_integral_v<T>) {
      // Goes by how the JSON number is stored: 3.0 is refused for an int field, while 3 is
      // accepted for a float one.
      if (!j.is_number_integer()) ctx.Fail("expected a whole number");
    }
    v = j.get<T>();
  }
  static Json Write(const T& v, WriteContext&) { return v; }
};

template <>
struct FieldTraits<std::string> : PlainCopy<std::string> {
  static void Read(const Json& j, std::string& v, ReadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a string");
    v = j.get<std::string>();
  }
  static Json Write(const std::string& v, WriteContext&) { return v; }
};

float ReadFloatAt(const Json& j, size_t i, ReadContext& ctx);

template <>
struct FieldTraits<Vec2> : PlainCopy<Vec2> {
  static void Read(const Json& j, Vec2& v, ReadContext& ctx) {
    if (!j.is_array() || j.size() != 2) ctx.Fail("expected [x, y]");
    v = {ReadFloatAt(j, 0, ctx), ReadFloatAt(j, 1, ctx)};
  }
  static Json Write(const Vec2& v, WriteContext&) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldTraits<Vec3> : PlainCopy<Vec3> {
  static void Read(const Json& j, Vec3& v, ReadContext& ctx) {
    if (!j.is_array() || (j.size() != 2 && j.size() != 3)) ctx.Fail("expected [x, y, z]");
    // With two numbers z becomes 0, not its previous value: [4, 5] gives (4, 5, 0).
    v = {ReadFloatAt(j, 0, ctx), ReadFloatAt(j, 1, ctx), j.size() == 3 ? ReadFloatAt(j, 2, ctx) : 0.f};
  }
  static Json Write(const Vec3& v, WriteContext&) { return Json::array({v.x, v.y, v.z}); }
};

// Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] with components 0..1.
template <>
struct FieldTraits<Color> : PlainCopy<Color> {
  static void Read(const Json& j, Color& v, ReadContext& ctx);
  static Json Write(const Color& v, WriteContext&);
};

template <>
struct FieldTraits<Rect> : PlainCopy<Rect> {
  static void Read(const Json& j, Rect& v, ReadContext& ctx) {
    if (!j.is_array() || j.size() != 4) ctx.Fail("expected [x, y, w, h]");
    v = {ReadFloatAt(j, 0, ctx), ReadFloatAt(j, 1, ctx), ReadFloatAt(j, 2, ctx), ReadFloatAt(j, 3, ctx)};
  }
  static Json Write(const Rect& v, WriteContext&) { return Json::array({v.x, v.y, v.w, v.h}); }
};

// Enumerations: written by name when EnumNames<E> is specialised (ENGINE_ENUM_NAMES), else as numbers.
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> : PlainCopy<E> {
  static void Read(const Json& j, E& v, ReadContext& ctx) {
    // A number is taken as it is, even when the type has names, which lets values written without
    // a name be read back.
    if (j.is_number_integer()) {
      v = static_cast<E>(j.get<long long>());
      return;
    }
    if (j.is_string() && EnumNames<E>::kHasNames) {
      const auto& names = EnumNames<E>::Names();
      // The position in the list is the value, so names must be declared in value order from 0
      // without gaps: with "A", "B", "C", the string "C" gives 2.
      for (size_t i = 0; i < names.size(); ++i)
        if (j.get<std::string>() == names[i]) {
          v = static_cast<E>(i);
          return;
        }
      ctx.Fail("unknown value '" + j.get<std::string>() + "'");
    }
    ctx.Fail("expected an enumeration value");
  }
  static Json Write(const E& v, WriteContext&) {
    auto i = static_cast<long long>(v);
    if constexpr (EnumNames<E>::kHasNames) {
      const auto& names = EnumNames<E>::Names();
      // A value beyond the names falls through to its number: with three names, 2 is written as
      // text and 7 as 7.
      if (i >= 0 && static_cast<size_t>(i) < names.size()) return names[static_cast<size_t>(i)];
    }
    return i;
  }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& v, ReadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list");
    // Elements are read into a fresh list and moved into v at the end, so old elements don't
    // survive and v is untouched until every element has been read.
    std::vector<T> out(j.size());
    std::string base = ctx.where;
    for (size_t i = 0; i < j.size(); ++i) {
      // The index is added to the saved base, not to the last path, giving "points[0]" then
      // "points[1]"; a nested list extends it to "points[1][0]". The base is put back afterwards
      // for the fields that follow.
      ctx.where = base + "[" + std::to_string(i) + "]";
      FieldTraits<T>::Read(j[i], out[i], ctx);
    }
    ctx.where = base;
    v = std::move(out);
  }
  static Json Write(const std::vector<T>& v, WriteContext& ctx) {
    Json a = Json::array();
    for (auto& e : v) a.push_back(FieldTraits<T>::Write(e, ctx));
    return a;
  }
  // Copies element by element instead of assigning the vector, so each element's own Copy sees the
  // map and can redirect references into the cloned tree.
  static void Copy(std::vector<T>& d, const std::vector<T>& s, const CloneMap& map) {
    d.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) FieldTraits<T>::Copy(d[i], s[i], map);
  }
};

// Plain data structs that list their own fields.
template <class T>
struct FieldTraits<T, std::enable_if_t<HasFields<T>::value && !std::is_base_of_v<Component, T>>> {
  static const FieldList& List() {
    // Built once for each T on first use and shared by reading, writing and copying.
    static FieldList list = [] {
      FieldList l;
      T::Fields(l);
      return l;
    }();
    return list;
  }
  static void Read(const Json& j, T& v, ReadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object");
    ReadFields(List(), &v, j, ctx);
  }
  static Json Write(const T& v, WriteContext& ctx) { return WriteFields(List(), &v, ctx); }
  static void Copy(T& d, const T& s, const CloneMap& map) { CopyFields(List(), &d, &s, map); }
};

}  // namespace engine
