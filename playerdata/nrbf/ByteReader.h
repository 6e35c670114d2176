#pragma once
// A bounds-checked little-endian cursor over a stream. Every read either succeeds or records the
// first Error (with the offset) and returns false; later reads keep failing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "playerdata/nrbf/Error.h"

namespace Nrbf {

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  bool U8(uint8_t& v);
  bool I32(int32_t& v);
  bool Bits(int size, uint64_t& v);  // an unsigned little-endian value of 1, 2, 4 or 8 bytes
  // A string with a 7-bit encoded length, which must be valid UTF-8.
  bool String(std::string& s, const char* what);
  // One UTF-8 encoded character.
  bool Char(char32_t& c);

  size_t Offset() const { return pos_; }
  size_t Remaining() const { return bytes_.size() - pos_; }

  bool Fail(ErrorCode code, std::string message) { return FailAt(pos_, code, std::move(message)); }
  bool FailAt(size_t offset, ErrorCode code, std::string message);
  bool Failed() const { return error_.has_value(); }
  const std::optional<Error>& GetError() const { return error_; }

 private:
  bool Need(size_t n);

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  std::optional<Error> error_;
};

}  // namespace Nrbf
