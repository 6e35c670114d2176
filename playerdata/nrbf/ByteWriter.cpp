/*
 * Emits integers low byte first and strings behind a variable-length byte count.
 */
#include "playerdata/nrbf/ByteWriter.h"

namespace Nrbf {

void ByteWriter::Bits(int size, uint64_t v) {
  for (int i = 0; i < size; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteWriter::String(std::string_view s) {
  auto n = static_cast<uint32_t>(s.size());
  // A size of 300 becomes 0xAC, then 0x02.
  while (n >= 0x80) {
    bytes_.push_back(static_cast<uint8_t>(n | 0x80));
    n >>= 7;
  }
  bytes_.push_back(static_cast<uint8_t>(n));
  bytes_.insert(bytes_.end(), s.begin(), s.end());
}

}  // namespace Nrbf
