#pragma once
// The declared type of a member or of an array's elements: the binary kind plus its extra
// information (the primitive kind, or the class name and the library that defines it).
#include <string>

#include "playerdata/nrbf/Types.h"

namespace Nrbf {

class Value;

class MemberType {
 public:
  MemberType() = default;

  static MemberType OfPrimitive(PrimitiveType t) { return MemberType(BinaryType::Primitive, t, {}, {}); }
  static MemberType OfString() { return MemberType(BinaryType::String); }
  static MemberType OfObject() { return MemberType(BinaryType::Object); }
  // A class of the runtime's own library (no library record names it).
  static MemberType OfSystemClass(std::string name) {
    return MemberType(BinaryType::SystemClass, PrimitiveType::Null, std::move(name), {});
  }
  static MemberType OfClass(std::string name, std::string library) {
    return MemberType(BinaryType::Class, PrimitiveType::Null, std::move(name), std::move(library));
  }
  static MemberType OfObjectArray() { return MemberType(BinaryType::ObjectArray); }
  static MemberType OfStringArray() { return MemberType(BinaryType::StringArray); }
  static MemberType OfPrimitiveArray(PrimitiveType t) { return MemberType(BinaryType::PrimitiveArray, t, {}, {}); }

  BinaryType Binary() const { return binary_; }
  PrimitiveType PrimitiveKind() const { return primitive_; }  // for Primitive and PrimitiveArray
  const std::string& ClassName() const { return className_; }  // for Class and SystemClass
  const std::string& Library() const { return library_; }      // for Class

  // Whether a value of this shape may stand in a member of this type. Class and SystemClass take
  // objects and arrays (a class type may name an array type such as "Item[]"); Object takes anything.
  bool Accepts(const Value& v) const;
  // The primitive kinds are ones that hold values and the names are valid UTF-8.
  bool IsWellFormed() const;

  std::string ToString() const;

  bool operator==(const MemberType&) const = default;

 private:
  explicit MemberType(BinaryType b, PrimitiveType p = PrimitiveType::Null, std::string c = {}, std::string l = {})
      : binary_(b), primitive_(p), className_(std::move(c)), library_(std::move(l)) {}

  BinaryType binary_ = BinaryType::Object;
  PrimitiveType primitive_ = PrimitiveType::Null;
  std::string className_;
  std::string library_;
};

}  // namespace Nrbf
