#pragma once
// One value in a graph: null, a primitive, a string, a class object or an array. Objects and
// arrays are shared nodes: copying a Value copies the reference, so an object that two members
// refer to is one node and the writer emits it once.
#include <memory>
#include <string>
#include <variant>

#include "playerdata/nrbf/Primitive.h"
#include "playerdata/nrbf/Types.h"

namespace Nrbf {

class ClassObject;
class Array;

class Value {
 public:
  Value() = default;  // null
  Value(Primitive p) : v_(std::move(p)) {}
  Value(std::string s) : v_(std::make_shared<const std::string>(std::move(s))) {}
  Value(const char* s) : Value(std::string(s)) {}
  Value(std::shared_ptr<const std::string> s) : v_(std::move(s)) {}
  Value(std::shared_ptr<ClassObject> o);
  Value(std::shared_ptr<Nrbf::Array> a);

  ValueKind Kind() const { return static_cast<ValueKind>(v_.index()); }
  bool IsNull() const { return Kind() == ValueKind::Null; }

  // Each is null unless the value is of that kind.
  const Primitive* AsPrimitive() const { return std::get_if<Primitive>(&v_); }
  const std::string* AsString() const;
  const std::shared_ptr<const std::string>* SharedString() const {
    return std::get_if<std::shared_ptr<const std::string>>(&v_);
  }
  std::shared_ptr<ClassObject> AsObject() const;
  std::shared_ptr<Nrbf::Array> AsArray() const;
  // The node behind an object or an array (identity), else null.
  const void* Node() const;

 private:
  // Index order matches ValueKind.
  std::variant<std::monostate, Primitive, std::shared_ptr<const std::string>, std::shared_ptr<ClassObject>,
               std::shared_ptr<Nrbf::Array>>
      v_;
};

}  // namespace Nrbf
