#pragma once
// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Nrbf {

class Utf8 {
 public:
  static bool IsValid(std::string_view s);
  // Decodes the character at the start of `s` (at most `avail` bytes). Returns its byte length,
  // 0 when the bytes are not one valid character, or -1 when more bytes would be needed.
  static int Decode(const uint8_t* s, size_t avail, char32_t& out);
  static void Append(std::string& s, char32_t c);
  static bool IsScalar(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }
};

}  // namespace Nrbf
