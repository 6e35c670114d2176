#pragma once
// An instance of a named class from a named library (empty for the runtime's own library) with
// its members in order. The Add* builders append members and return the object for chaining;
// the Get* accessors fail softly: a missing member or a value of another kind gives an empty result.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playerdata/nrbf/Member.h"

namespace Nrbf {

class Array;

class ClassObject {
 public:
  ClassObject(std::string name, std::string library, bool valueType = false)
      : name_(std::move(name)), library_(std::move(library)), valueType_(valueType) {}

  static std::shared_ptr<ClassObject> Make(std::string name, std::string library, bool valueType = false) {
    return std::make_shared<ClassObject>(std::move(name), std::move(library), valueType);
  }

  const std::string& Name() const { return name_; }
  const std::string& Library() const { return library_; }
  bool IsSystemClass() const { return library_.empty(); }
  // A value type (an enumeration, a struct) is written inline where it is used, as the runtime
  // writes them; other objects are written after their referrer. Only the layout depends on it.
  bool IsValueType() const { return valueType_; }
  void SetValueType(bool v) { valueType_ = v; }

  std::vector<Member>& Members() { return members_; }
  const std::vector<Member>& Members() const { return members_; }
  // The type a member that holds this object declares: Class(name, library) or SystemClass(name).
  MemberType TypeOfThis() const;

  ClassObject& Add(std::string name, MemberType type, Value value);
  ClassObject& AddPrimitive(std::string name, Primitive p);
  ClassObject& AddBool(std::string name, bool v) { return AddPrimitive(std::move(name), Primitive::Boolean(v)); }
  ClassObject& AddInt32(std::string name, int32_t v) { return AddPrimitive(std::move(name), Primitive::Int32(v)); }
  ClassObject& AddString(std::string name, std::string v);
  // Typed by the object's own class; enumerations from Builder::Enum go here too.
  ClassObject& AddObject(std::string name, std::shared_ptr<ClassObject> object);
  // Typed by the array's element type (Item[] for a class, Int32[] for primitives, ...).
  ClassObject& AddArray(std::string name, std::shared_ptr<Array> array);
  // A null member such as an event nobody subscribed to.
  ClassObject& AddNull(std::string name, MemberType type) { return Add(std::move(name), std::move(type), Value()); }

  const Member* Find(std::string_view name) const;
  Member* Find(std::string_view name);
  // Replaces the value of an existing member if its type accepts it.
  bool Set(std::string_view name, Value value);

  std::optional<Primitive> GetPrimitive(std::string_view name) const;
  std::optional<bool> GetBool(std::string_view name) const;
  std::optional<int32_t> GetInt32(std::string_view name) const;
  std::optional<std::string> GetString(std::string_view name) const;  // empty for null too
  std::shared_ptr<ClassObject> GetObject(std::string_view name) const;
  std::shared_ptr<Array> GetArray(std::string_view name) const;
  // An enumeration member: the "value__" of its object (a plain Int32 member is taken as well).
  std::optional<int32_t> GetEnum(std::string_view name) const;
  // A list member: the first _size entries of its _items.
  std::optional<std::vector<Value>> GetList(std::string_view name) const;

 private:
  std::string name_;
  std::string library_;
  bool valueType_;
  std::vector<Member> members_;
};

}  // namespace Nrbf
