#pragma once
// Shapes the runtime gives to enumerations, nested classes and generic lists, to build and to
// read back. An enumeration is a value-type class with one Int32 member "value__". A List<T> is a
// class with "_items" (an array as long as the capacity, null after the count), "_size" (the
// count) and "_version" (a change counter).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "playerdata/nrbf/ClassObject.h"

namespace Nrbf {

class Builder {
 public:
  // "Outer+Inner", the name of a nested class.
  static std::string Nested(const std::string& outer, const std::string& inner) { return outer + "+" + inner; }

  static std::shared_ptr<ClassObject> Enum(std::string name, std::string library, int32_t value);
  static std::optional<int32_t> EnumValue(const Value& v);  // an enum object's value__, or an Int32

  // "System.Collections.Generic.List`1[[Item, Library]]" (or [[System.Int32]] and the like).
  static std::string ListClassName(const MemberType& itemType);
  // A list of `items` typed `itemType`, its class defined in `library`. Without a capacity it is
  // the runtime's growth rule (0 when empty, else the first of 4, 8, 16, ... that holds the items);
  // without a version it is the count, as if every item had been added once.
  static std::shared_ptr<ClassObject> List(const MemberType& itemType, const std::string& library,
                                           std::vector<Value> items, std::optional<int32_t> capacity = {},
                                           std::optional<int32_t> version = {});
  // The first _size entries of a list's _items; empty when `v` is not shaped like a list
  // or _size is out of range.
  static std::optional<std::vector<Value>> ListItems(const Value& v);

  // The member type of an array whose elements are typed `element`: Item[] is Class("Item[]"),
  // Int32[] is PrimitiveArray(Int32), string[] is StringArray, object[] is ObjectArray.
  static MemberType ArrayTypeOf(const MemberType& element);
  static int32_t DefaultCapacity(size_t count);
};

}  // namespace Nrbf
