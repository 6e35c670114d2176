/*
 * Decides which values a declared type admits, whether the type itself can be encoded, and how it
 * reads in messages. Accepts looks at the value's kind and, for the array types, at the element
 * type of the array; class names are not compared.
 */
#include "playerdata/nrbf/MemberType.h"

#include "playerdata/nrbf/Array.h"
#include "playerdata/nrbf/Utf8.h"
#include "playerdata/nrbf/Value.h"

namespace Nrbf {

namespace {

// An array whose elements have the binary kind `b` (and primitive kind `p` for primitives).
bool IsArrayOf(const Value& v, BinaryType b, PrimitiveType p) {
  auto a = v.AsArray();
  if (!a) return false;
  const MemberType& e = a->ElementType();
  // The primitive kind matters only for primitive elements, so callers may pass whatever they hold
  // for the others.
  return e.Binary() == b && (b != BinaryType::Primitive || e.PrimitiveKind() == p);
}

}  // namespace

bool MemberType::Accepts(const Value& v) const {
  const ValueKind k = v.Kind();
  switch (binary_) {
    // No null here: a primitive member needs a value of exactly its own kind.
    case BinaryType::Primitive: return k == ValueKind::Primitive && v.AsPrimitive()->Type() == primitive_;
    case BinaryType::String: return k == ValueKind::Null || k == ValueKind::String;
    case BinaryType::Object: return true;
    case BinaryType::SystemClass:
    case BinaryType::Class: return k == ValueKind::Null || k == ValueKind::Object || k == ValueKind::Array;
    // An array declared with class elements does not pass, since its element kind is Class and not
    // Object.
    case BinaryType::ObjectArray: return k == ValueKind::Null || IsArrayOf(v, BinaryType::Object, primitive_);
    case BinaryType::StringArray: return k == ValueKind::Null || IsArrayOf(v, BinaryType::String, primitive_);
    case BinaryType::PrimitiveArray: return k == ValueKind::Null || IsArrayOf(v, BinaryType::Primitive, primitive_);
  }
  return false;
}

bool MemberType::IsWellFormed() const {
  switch (binary_) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: return IsValuePrimitive(static_cast<uint8_t>(primitive_));
    case BinaryType::SystemClass: return Utf8::IsValid(className_);
    case BinaryType::Class: return Utf8::IsValid(className_) && Utf8::IsValid(library_);
    // The remaining kinds carry no name or primitive kind, so the code alone decides.
    default: return IsBinaryType(static_cast<uint8_t>(binary_));
  }
}

std::string MemberType::ToString() const {
  switch (binary_) {
    case BinaryType::Primitive: return Name(primitive_);
    case BinaryType::PrimitiveArray: return std::string(Name(primitive_)) + "[]";
    case BinaryType::SystemClass: return "SystemClass(" + className_ + ")";
    case BinaryType::Class: return "Class(" + className_ + ", " + library_ + ")";
    default: return Name(binary_);
  }
}

}  // namespace Nrbf
