#pragma once
// Appends little-endian values and length-prefixed strings to a byte buffer.
#include <cstdint>
#include <string_view>
#include <vector>

namespace Nrbf {

class ByteWriter {
 public:
  void U8(uint8_t v) { bytes_.push_back(v); }
  void I32(int32_t v) { Bits(4, static_cast<uint32_t>(v)); }
  void Bits(int size, uint64_t v);
  void String(std::string_view s);  // 7-bit encoded length, then the bytes

  size_t Size() const { return bytes_.size(); }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace Nrbf
