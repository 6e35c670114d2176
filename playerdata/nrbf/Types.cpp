/*
 * Turns the codes for primitive kinds, member type kinds and value kinds into text, which the
 * writer puts into its failure messages. Each overload returns a string literal, so the pointer
 * stays valid for the whole run and must not be freed.
 */
#include "playerdata/nrbf/Types.h"

namespace Nrbf {

const char* Name(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Boolean: return "Boolean";
    case PrimitiveType::Byte: return "Byte";
    case PrimitiveType::Char: return "Char";
    case PrimitiveType::Decimal: return "Decimal";
    case PrimitiveType::Double: return "Double";
    case PrimitiveType::Int16: return "Int16";
    case PrimitiveType::Int32: return "Int32";
    case PrimitiveType::Int64: return "Int64";
    case PrimitiveType::SByte: return "SByte";
    case PrimitiveType::Single: return "Single";
    case PrimitiveType::TimeSpan: return "TimeSpan";
    case PrimitiveType::DateTime: return "DateTime";
    case PrimitiveType::UInt16: return "UInt16";
    case PrimitiveType::UInt32: return "UInt32";
    case PrimitiveType::UInt64: return "UInt64";
    case PrimitiveType::Null: return "Null";
    case PrimitiveType::String: return "String";
  }
  // Reached when the enum holds a byte with no enumerator, such as 4 cast to PrimitiveType. The
  // switch has no default label, so a compiler can warn when a new enumerator lacks a case.
  return "?";
}

const char* Name(BinaryType t) {
  switch (t) {
    case BinaryType::Primitive: return "Primitive";
    case BinaryType::String: return "String";
    case BinaryType::Object: return "Object";
    case BinaryType::SystemClass: return "SystemClass";
    case BinaryType::Class: return "Class";
    case BinaryType::ObjectArray: return "ObjectArray";
    case BinaryType::StringArray: return "StringArray";
    case BinaryType::PrimitiveArray: return "PrimitiveArray";
  }
  return "?";
}

// The results are lower case because they end a sentence, as in "cannot hold a null".
const char* Name(ValueKind k) {
  switch (k) {
    case ValueKind::Null: return "null";
    case ValueKind::Primitive: return "primitive";
    case ValueKind::String: return "string";
    case ValueKind::Object: return "object";
    case ValueKind::Array: return "array";
  }
  return "?";
}

}  // namespace Nrbf
