#pragma once
// One primitive value with its kind. Numbers are kept as their raw little-endian bits so that
// every value, NaNs included, survives a round trip unchanged; Decimal is kept as its text.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "playerdata/nrbf/Types.h"

namespace Nrbf {

class Primitive {
 public:
  static Primitive Boolean(bool v) { return Primitive(PrimitiveType::Boolean, v ? 1 : 0); }
  static Primitive Byte(uint8_t v) { return Primitive(PrimitiveType::Byte, v); }
  static Primitive SByte(int8_t v) { return Primitive(PrimitiveType::SByte, static_cast<uint8_t>(v)); }
  static Primitive Char(char32_t v) { return Primitive(PrimitiveType::Char, v); }
  static Primitive Int16(int16_t v) { return Primitive(PrimitiveType::Int16, static_cast<uint16_t>(v)); }
  static Primitive UInt16(uint16_t v) { return Primitive(PrimitiveType::UInt16, v); }
  static Primitive Int32(int32_t v) { return Primitive(PrimitiveType::Int32, static_cast<uint32_t>(v)); }
  static Primitive UInt32(uint32_t v) { return Primitive(PrimitiveType::UInt32, v); }
  static Primitive Int64(int64_t v) { return Primitive(PrimitiveType::Int64, static_cast<uint64_t>(v)); }
  static Primitive UInt64(uint64_t v) { return Primitive(PrimitiveType::UInt64, v); }
  static Primitive Single(float v);
  static Primitive Double(double v);
  static Primitive TimeSpan(int64_t ticks) { return Primitive(PrimitiveType::TimeSpan, static_cast<uint64_t>(ticks)); }
  // Ticks in the low 62 bits, the kind (unspecified, UTC, local) in the top two, as stored.
  static Primitive DateTime(uint64_t raw) { return Primitive(PrimitiveType::DateTime, raw); }
  // Invariant-culture text such as "-12.50".
  static Primitive Decimal(std::string text);
  // A value of kind `t` from its raw bits (not for Decimal).
  static Primitive FromBits(PrimitiveType t, uint64_t bits) { return Primitive(t, bits); }

  PrimitiveType Type() const { return type_; }
  uint64_t Bits() const { return bits_; }
  const std::string& DecimalText() const;

  // Each is empty unless the value is of exactly that kind.
  std::optional<bool> AsBoolean() const;
  std::optional<uint8_t> AsByte() const;
  std::optional<int32_t> AsInt32() const;
  std::optional<int64_t> AsInt64() const;
  std::optional<double> AsDouble() const;
  std::optional<float> AsSingle() const;
  std::optional<char32_t> AsChar() const;

  // Whether this value can be written: a Char is a UTF-16 code unit that is no surrogate,
  // a Decimal's text is "-?digits(.digits)?".
  bool IsWellFormed() const;
  static bool IsDecimalText(const std::string& text);

  std::string ToString() const;

  bool operator==(const Primitive& o) const;

 private:
  Primitive(PrimitiveType t, uint64_t bits) : type_(t), bits_(bits) {}

  PrimitiveType type_ = PrimitiveType::Int32;
  uint64_t bits_ = 0;
  std::shared_ptr<const std::string> decimal_;  // shared so that values stay small and cheap to copy
};

}  // namespace Nrbf
