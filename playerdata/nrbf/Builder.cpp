/*
 * Builds and reads back the object shapes used for enumerations and generic lists. List() takes
 * the class name from ListClassName() and, unless told otherwise, the array length from
 * DefaultCapacity(), then pads the items with nulls. ListItems() undoes this by cutting the array
 * at _size. Readers get an empty optional for a wrong shape and must check it.
 */
#include "playerdata/nrbf/Builder.h"

#include <algorithm>
#include <cstdint>

#include "playerdata/nrbf/Array.h"

namespace Nrbf {

std::shared_ptr<ClassObject> Builder::Enum(std::string name, std::string library, int32_t value) {
  auto e = ClassObject::Make(std::move(name), std::move(library), true);
  e->AddInt32("value__", value);
  return e;
}

std::optional<int32_t> Builder::EnumValue(const Value& v) {
  // A bare primitive is settled here, so one that is not an Int32 never reaches the object test.
  if (auto p = v.AsPrimitive()) return p->AsInt32();
  auto o = v.AsObject();
  if (!o || o->Members().size() != 1) return std::nullopt;
  return o->GetInt32("value__");
}

// A class item carries its library, as in "System.Collections.Generic.List`1[[ProfileSave,
// Pello]]"; system classes, primitives, strings and objects are named without one.
std::string Builder::ListClassName(const MemberType& itemType) {
  std::string arg;
  switch (itemType.Binary()) {
    case BinaryType::Class: arg = itemType.ClassName() + ", " + itemType.Library(); break;
    case BinaryType::SystemClass: arg = itemType.ClassName(); break;
    case BinaryType::Primitive: arg = std::string("System.") + Name(itemType.PrimitiveKind()); break;
    case BinaryType::String: arg = "System.String"; break;
    case BinaryType::Object: arg = "System.Object"; break;
    default: arg = ArrayTypeOf(itemType).ToString(); break;
  }
  return "System.Collections.Generic.List`1[[" + arg + "]]";
}

int32_t Builder::DefaultCapacity(size_t count) {
  if (count == 0) return 0;
  // Doubles in 64 bits because the step after 1073741824 does not fit an int32_t; the result is
  // then capped at INT32_MAX. A count of 3 gives 4, and 5 gives 8.
  int64_t c = 4;
  while (static_cast<size_t>(c) < count && c < INT32_MAX) c *= 2;
  return static_cast<int32_t>(std::min<int64_t>(c, INT32_MAX));
}

std::shared_ptr<ClassObject> Builder::List(const MemberType& itemType, const std::string& library,
                                           std::vector<Value> items, std::optional<int32_t> capacity,
                                           std::optional<int32_t> version) {
  // Taken before the resize below, which would otherwise count the padding as items.
  const auto count = static_cast<int32_t>(items.size());
  // A requested capacity smaller than the count is raised to it, so no item is cut off.
  const int32_t cap = std::max(capacity.value_or(DefaultCapacity(items.size())), count);
  // The added entries are null values. Five items with no capacity given make an array of eight
  // with three nulls at the end and a _size of 5.
  items.resize(static_cast<size_t>(cap));
  auto list = ClassObject::Make(ListClassName(itemType), library);
  list->AddArray("_items", std::make_shared<Array>(itemType, std::move(items)));
  list->AddInt32("_size", count);
  list->AddInt32("_version", version.value_or(count));
  return list;
}

std::optional<std::vector<Value>> Builder::ListItems(const Value& v) {
  auto list = v.AsObject();
  if (!list) return std::nullopt;
  auto items = list->GetArray("_items");
  auto size = list->GetInt32("_size");
  // A _size equal to the array length is valid and means a full list; only a larger or negative
  // one is refused.
  if (!items || !size || *size < 0 || static_cast<size_t>(*size) > items->Size()) return std::nullopt;
  return std::vector<Value>(items->Elements().begin(), items->Elements().begin() + *size);
}

// Only the outer array is described here; the element's own name and library are carried over, so
// "ProfileSave" becomes "ProfileSave[]" in the same library.
MemberType Builder::ArrayTypeOf(const MemberType& element) {
  switch (element.Binary()) {
    case BinaryType::Primitive: return MemberType::OfPrimitiveArray(element.PrimitiveKind());
    case BinaryType::String: return MemberType::OfStringArray();
    case BinaryType::Class: return MemberType::OfClass(element.ClassName() + "[]", element.Library());
    case BinaryType::SystemClass: return MemberType::OfSystemClass(element.ClassName() + "[]");
    case BinaryType::Object: return MemberType::OfObjectArray();
    default: return MemberType::OfSystemClass(element.ToString() + "[]");  // arrays of arrays
  }
}

}  // namespace Nrbf
