/*
 * Appends primitive values and whole records to one byte vector, with the record methods composed
 * from U8, I32, Str and Raw. Calls chain in stream order, and nothing checks that order or the
 * ids, so a test can also build a malformed stream.
 */
#include "tests/playerdata/nrbf/StreamBuilder.h"

namespace NrbfTest {

StreamBuilder& StreamBuilder::U8(uint8_t v) {
  bytes_.push_back(v);
  return *this;
}

StreamBuilder& StreamBuilder::I32(int32_t v) {
  // Lowest byte first, whatever the host's byte order: 302 becomes 2E 01 00 00.
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
  return *this;
}

StreamBuilder& StreamBuilder::Str(std::string_view s) {
  auto n = static_cast<uint32_t>(s.size());
  // Seven bits per byte, low group first, with the top bit set while more follow: a length of 300
  // becomes AC 02.
  while (n >= 0x80) {
    bytes_.push_back(static_cast<uint8_t>(n | 0x80));
    n >>= 7;
  }
  bytes_.push_back(static_cast<uint8_t>(n));
  bytes_.insert(bytes_.end(), s.begin(), s.end());
  return *this;
}

StreamBuilder& StreamBuilder::Raw(const std::vector<uint8_t>& bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

StreamBuilder& StreamBuilder::Header(int32_t rootId) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }

StreamBuilder& StreamBuilder::Library(int32_t id, std::string_view name) { return U8(12).I32(id).Str(name); }

StreamBuilder& StreamBuilder::Class(int32_t id, std::string_view name, const std::vector<std::string>& members,
                                    const std::vector<uint8_t>& types, int32_t library) {
  U8(5).I32(id).Str(name).I32(static_cast<int32_t>(members.size()));
  for (const std::string& m : members) Str(m);
  return Raw(types).I32(library);
}

StreamBuilder& StreamBuilder::Enum(int32_t id, std::string_view name, int32_t library, int32_t value) {
  // Type code 0 marks a primitive member and 8 says it is an Int32, which is why a bare I32
  // follows as the value.
  return Class(id, name, {"value__"}, {0, 8}, library).I32(value);
}

}  // namespace NrbfTest
