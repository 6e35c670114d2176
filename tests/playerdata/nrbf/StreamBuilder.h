#pragma once
// Builds record streams byte by byte for tests, so that each case spells out its encoding.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace NrbfTest {

class StreamBuilder {
 public:
  StreamBuilder& U8(uint8_t v);
  StreamBuilder& I32(int32_t v);
  StreamBuilder& Str(std::string_view s);  // 7-bit length + bytes
  StreamBuilder& Raw(const std::vector<uint8_t>& bytes);

  StreamBuilder& Header(int32_t rootId = 1);
  StreamBuilder& Library(int32_t id, std::string_view name);
  StreamBuilder& Ref(int32_t id) { return U8(9).I32(id); }
  StreamBuilder& Null() { return U8(10); }
  StreamBuilder& String(int32_t id, std::string_view s) { return U8(6).I32(id).Str(s); }
  StreamBuilder& End() { return U8(11); }
  // ClassWithMembersAndTypes up to its library id; `types` holds the member type codes followed by
  // their extra information, as built by another StreamBuilder. The values follow.
  StreamBuilder& Class(int32_t id, std::string_view name, const std::vector<std::string>& members,
                       const std::vector<uint8_t>& types, int32_t library);
  // An enumeration record with its value: ClassWithMembersAndTypes the first time, else ClassWithId.
  StreamBuilder& Enum(int32_t id, std::string_view name, int32_t library, int32_t value);
  StreamBuilder& EnumAgain(int32_t id, int32_t metadataId, int32_t value) { return U8(1).I32(id).I32(metadataId).I32(value); }

  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace NrbfTest
