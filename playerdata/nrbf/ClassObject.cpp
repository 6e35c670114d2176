/*
 * Builds class objects member by member and finds the members again by name. The typed Add helpers
 * derive a declared type and funnel into Add, which appends without checking for a repeated name
 * or a value that fits; Set does check the fit. The getters go through Find, a linear search that
 * returns the first match, and leave enumerations and lists to Builder.
 */
#include "playerdata/nrbf/ClassObject.h"

#include "playerdata/nrbf/Array.h"
#include "playerdata/nrbf/Builder.h"

namespace Nrbf {

MemberType ClassObject::TypeOfThis() const {
  return IsSystemClass() ? MemberType::OfSystemClass(name_) : MemberType::OfClass(name_, library_);
}

ClassObject& ClassObject::Add(std::string name, MemberType type, Value value) {
  members_.push_back(Member{std::move(name), std::move(type), std::move(value)});
  return *this;
}

ClassObject& ClassObject::AddPrimitive(std::string name, Primitive p) {
  MemberType t = MemberType::OfPrimitive(p.Type());
  return Add(std::move(name), std::move(t), std::move(p));
}

ClassObject& ClassObject::AddString(std::string name, std::string v) {
  return Add(std::move(name), MemberType::OfString(), Value(std::move(v)));
}

ClassObject& ClassObject::AddObject(std::string name, std::shared_ptr<ClassObject> object) {
  // A null object has no class to declare, so the member falls back to Object. The type is taken
  // in its own statement because the move below empties the pointer.
  MemberType t = object ? object->TypeOfThis() : MemberType::OfObject();
  return Add(std::move(name), std::move(t), Value(std::move(object)));
}

ClassObject& ClassObject::AddArray(std::string name, std::shared_ptr<Array> array) {
  MemberType t = array ? Builder::ArrayTypeOf(array->ElementType()) : MemberType::OfObjectArray();
  return Add(std::move(name), std::move(t), Value(std::move(array)));
}

const Member* ClassObject::Find(std::string_view name) const {
  for (const Member& m : members_)
    if (m.name == name) return &m;
  return nullptr;
}

// The pointer goes stale once Add makes members_ grow, so use it before appending.
Member* ClassObject::Find(std::string_view name) {
  for (Member& m : members_)
    if (m.name == name) return &m;
  return nullptr;
}

bool ClassObject::Set(std::string_view name, Value value) {
  Member* m = Find(name);
  // A refused value leaves the member as it was; an Int32 member takes neither null nor an Int64.
  if (!m || !m->type.Accepts(value)) return false;
  m->value = std::move(value);
  return true;
}

std::optional<Primitive> ClassObject::GetPrimitive(std::string_view name) const {
  const Member* m = Find(name);
  if (!m || !m->value.AsPrimitive()) return std::nullopt;
  return *m->value.AsPrimitive();
}

std::optional<bool> ClassObject::GetBool(std::string_view name) const {
  auto p = GetPrimitive(name);
  // Kinds must match exactly: an Int32 member holding 1 gives an empty result here, not true.
  return p ? p->AsBoolean() : std::nullopt;
}

std::optional<int32_t> ClassObject::GetInt32(std::string_view name) const {
  auto p = GetPrimitive(name);
  return p ? p->AsInt32() : std::nullopt;
}

std::optional<std::string> ClassObject::GetString(std::string_view name) const {
  const Member* m = Find(name);
  if (!m || !m->value.AsString()) return std::nullopt;
  return *m->value.AsString();
}

std::shared_ptr<ClassObject> ClassObject::GetObject(std::string_view name) const {
  const Member* m = Find(name);
  return m ? m->value.AsObject() : nullptr;
}

std::shared_ptr<Array> ClassObject::GetArray(std::string_view name) const {
  const Member* m = Find(name);
  return m ? m->value.AsArray() : nullptr;
}

std::optional<int32_t> ClassObject::GetEnum(std::string_view name) const {
  const Member* m = Find(name);
  return m ? Builder::EnumValue(m->value) : std::nullopt;
}

std::optional<std::vector<Value>> ClassObject::GetList(std::string_view name) const {
  const Member* m = Find(name);
  return m ? Builder::ListItems(m->value) : std::nullopt;
}

}  // namespace Nrbf
