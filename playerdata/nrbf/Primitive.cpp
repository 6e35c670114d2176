/*
 * Packs values of different kinds into one 64-bit field plus a shared text for Decimal, and
 * unpacks them again. The factories store narrow integers zero-extended, the As* accessors check
 * the kind before they cast back, and IsWellFormed checks that no stray high bits are set.
 * FromBits and Char can store out-of-range bits, so that check matters before writing.
 */
#include "playerdata/nrbf/Primitive.h"

#include <cstdio>
#include <cstring>

namespace Nrbf {

// memcpy takes the bit pattern without a numeric conversion; 1.0f is stored as 0x3F800000.
Primitive Primitive::Single(float v) {
  uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  return Primitive(PrimitiveType::Single, b);
}

Primitive Primitive::Double(double v) {
  uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return Primitive(PrimitiveType::Double, b);
}

Primitive Primitive::Decimal(std::string text) {
  Primitive p(PrimitiveType::Decimal, 0);
  p.decimal_ = std::make_shared<const std::string>(std::move(text));
  return p;
}

// The static empty string gives the other kinds something to return by reference.
const std::string& Primitive::DecimalText() const {
  static const std::string kNone;
  return decimal_ ? *decimal_ : kNone;
}

// This compares representations: NaNs with the same bits are equal, 0.0 and -0.0 differ, and so do
// the Decimals "12.5" and "12.50".
bool Primitive::operator==(const Primitive& o) const {
  return type_ == o.type_ && bits_ == o.bits_ && DecimalText() == o.DecimalText();
}

std::optional<bool> Primitive::AsBoolean() const {
  if (type_ != PrimitiveType::Boolean) return std::nullopt;
  return bits_ != 0;
}

std::optional<uint8_t> Primitive::AsByte() const {
  if (type_ != PrimitiveType::Byte) return std::nullopt;
  return static_cast<uint8_t>(bits_);
}

std::optional<int32_t> Primitive::AsInt32() const {
  if (type_ != PrimitiveType::Int32) return std::nullopt;
  // Int32(-1) is stored as 0xFFFFFFFF, and narrowing to 32 bits before the signed cast brings -1
  // back.
  return static_cast<int32_t>(static_cast<uint32_t>(bits_));
}

std::optional<int64_t> Primitive::AsInt64() const {
  if (type_ != PrimitiveType::Int64) return std::nullopt;
  return static_cast<int64_t>(bits_);
}

std::optional<double> Primitive::AsDouble() const {
  if (type_ != PrimitiveType::Double) return std::nullopt;
  double v;
  std::memcpy(&v, &bits_, sizeof v);
  return v;
}

std::optional<float> Primitive::AsSingle() const {
  if (type_ != PrimitiveType::Single) return std::nullopt;
  const auto b = static_cast<uint32_t>(bits_);
  float v;
  std::memcpy(&v, &b, sizeof v);
  return v;
}

std::optional<char32_t> Primitive::AsChar() const {
  if (type_ != PrimitiveType::Char) return std::nullopt;
  return static_cast<char32_t>(bits_);
}

bool Primitive::IsDecimalText(const std::string& text) {
  size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  const size_t intStart = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  // At least one digit must come before the point, so "", "-" and ".5" fail.
  if (i == intStart) return false;
  if (i == text.size()) return true;
  if (text[i] != '.') return false;
  const size_t fracStart = ++i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  // "-12.50" has its fraction start at 4 and ends at 6, so it passes; "5." has no fraction digits
  // and fails.
  return i > fracStart && i == text.size();
}

bool Primitive::IsWellFormed() const {
  if (!IsValuePrimitive(static_cast<uint8_t>(type_))) return false;
  switch (type_) {
    case PrimitiveType::Boolean: return bits_ <= 1;
    // 0xD800 to 0xDFFF are the surrogates, which stand for no character on their own.
    case PrimitiveType::Char: return bits_ <= 0xFFFF && (bits_ < 0xD800 || bits_ > 0xDFFF);
    case PrimitiveType::Decimal: return IsDecimalText(DecimalText());
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return bits_ <= 0xFF;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return bits_ <= 0xFFFF;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return bits_ <= 0xFFFFFFFFu;
    // The 64-bit kinds may use the whole field.
    default: return true;
  }
}

std::string Primitive::ToString() const {
  char buf[64];
  switch (type_) {
    case PrimitiveType::Boolean: return bits_ ? "true" : "false";
    case PrimitiveType::Char: std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(bits_)); return buf;
    case PrimitiveType::Decimal: return DecimalText();
    // 17 significant digits, and 9 for Single below, are enough to tell any two finite values
    // apart.
    case PrimitiveType::Double: std::snprintf(buf, sizeof buf, "%.17g", *AsDouble()); return buf;
    case PrimitiveType::Single: std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(*AsSingle())); return buf;
    // The cast restores the sign: bits 0xFE print as -2, where to_string(bits_) would give 254.
    case PrimitiveType::SByte: return std::to_string(static_cast<int8_t>(bits_));
    case PrimitiveType::Int16: return std::to_string(static_cast<int16_t>(bits_));
    case PrimitiveType::Int32: return std::to_string(static_cast<int32_t>(bits_));
    case PrimitiveType::Int64:
    case PrimitiveType::TimeSpan: return std::to_string(static_cast<int64_t>(bits_));
    default: return std::to_string(bits_);
  }
}

}  // namespace Nrbf
