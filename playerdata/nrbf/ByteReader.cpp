/*
 * Reads little-endian numbers, strings and characters from a byte span, checking the bytes left
 * before each access. The fixed-size reads and Char() go through Need(), which refuses once an
 * error is recorded, so a caller can chain reads and look at GetError() at the end. Output values
 * count only when the call returns true.
 */
#include "playerdata/nrbf/ByteReader.h"

#include "playerdata/nrbf/Utf8.h"

namespace Nrbf {

bool ByteReader::FailAt(size_t offset, ErrorCode code, std::string message) {
  // Keeps the first error, since later ones usually follow from it. The fixed false result lets
  // callers return this call directly.
  if (!error_) error_.emplace(code, std::move(message), offset);
  return false;
}

bool ByteReader::Need(size_t n) {
  if (error_) return false;
  if (Remaining() >= n) return true;
  return Fail(ErrorCode::Truncated, "the stream ends with " + std::to_string(Remaining()) + " bytes left where " +
                                        std::to_string(n) + " are needed");
}

bool ByteReader::U8(uint8_t& v) {
  if (!Need(1)) return false;
  v = bytes_[pos_++];
  return true;
}

bool ByteReader::Bits(int size, uint64_t& v) {
  if (!Need(static_cast<size_t>(size))) return false;
  v = 0;
  // The first byte is the lowest: 01 02 read with size 2 gives 1 + 2 * 256 = 513.
  for (int i = 0; i < size; ++i) v |= static_cast<uint64_t>(bytes_[pos_ + i]) << (8 * i);
  pos_ += static_cast<size_t>(size);
  return true;
}

bool ByteReader::I32(int32_t& v) {
  uint64_t b;
  if (!Bits(4, b)) return false;
  // Goes through uint32_t to keep the low 32 bits, so FF FF FF FF becomes -1.
  v = static_cast<int32_t>(static_cast<uint32_t>(b));
  return true;
}

// The length comes first, seven bits per byte with the lowest group first, and a set top bit means
// another byte follows. AC 02 gives 44 + 2 * 128 = 300. Length errors are reported at the first
// length byte.
bool ByteReader::String(std::string& s, const char* what) {
  const size_t start = pos_;
  uint32_t length = 0;
  for (int i = 0;; ++i) {
    uint8_t b;
    if (!U8(b)) return false;
    // Four bytes supply 28 bits, so the fifth may add only three more, which is a value up to 7.
    if (i == 4 && b > 0x07) return FailAt(start, ErrorCode::BadLength, std::string("the length of ") + what + " does not fit 31 bits");
    length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
    if ((b & 0x80) == 0) break;
    if (i == 4) return FailAt(start, ErrorCode::BadLength, std::string("the length of ") + what + " runs over 5 bytes");
  }
  // Checked before the copy, so a huge length in a damaged stream neither reads past the end nor
  // allocates.
  if (length > Remaining())
    return FailAt(start, ErrorCode::LengthBeyondEnd, std::string(what) + " of " + std::to_string(length) +
                                                         " bytes is longer than the " + std::to_string(Remaining()) +
                                                         " bytes left");
  s.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
  // The position has not moved past the text yet, so the error points at its first byte.
  if (!Utf8::IsValid(s)) return FailAt(pos_, ErrorCode::BadUtf8, std::string(what) + " is not valid UTF-8");
  pos_ += length;
  return true;
}

bool ByteReader::Char(char32_t& c) {
  if (!Need(1)) return false;
  const int n = Utf8::Decode(bytes_.data() + pos_, Remaining(), c);
  if (n < 0) return Fail(ErrorCode::Truncated, "the stream ends inside a Char");
  if (n == 0) return Fail(ErrorCode::BadUtf8, "a Char is not valid UTF-8");
  // A Char is a single UTF-16 unit, and characters above FFFF need two. The position moves only
  // after this test.
  if (c > 0xFFFF) return Fail(ErrorCode::BadValue, "a Char holds a character beyond one UTF-16 unit");
  pos_ += static_cast<size_t>(n);
  return true;
}

}  // namespace Nrbf
