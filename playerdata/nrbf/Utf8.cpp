/*
 * Decodes, checks and encodes UTF-8 one character at a time. IsValid walks a string by the lengths
 * Decode returns, while Append works the other way and trusts its caller to pass a scalar value.
 */
#include "playerdata/nrbf/Utf8.h"

namespace Nrbf {

int Utf8::Decode(const uint8_t* s, size_t avail, char32_t& out) {
  if (avail == 0) return -1;
  const uint8_t b0 = s[0];
  int len;
  char32_t c;
  if (b0 < 0x80) {
    out = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    c = b0 & 0x07;
  } else {
    return 0;
  }
  for (int i = 1; i < len; ++i) {
    // Availability is tested byte by byte, so a wrong byte that is present gives 0 even when the
    // rest of the character is missing.
    if (static_cast<size_t>(i) >= avail) return -1;
    if ((s[i] & 0xC0) != 0x80) return 0;
    c = (c << 6) | (s[i] & 0x3F);
  }
  static constexpr char32_t kMinForLength[5] = {0, 0, 0x80, 0x800, 0x10000};
  // C0 80 decodes to 0, below the two-byte minimum of 0x80, and is refused as overlong; ED A0 80
  // gives the surrogate 0xD800. `out` is set only on success.
  if (c < kMinForLength[len] || !IsScalar(c)) return 0;
  out = c;
  return len;
}

bool Utf8::IsValid(std::string_view s) {
  const auto* p = reinterpret_cast<const uint8_t*>(s.data());
  size_t i = 0;
  while (i < s.size()) {
    if (p[i] < 0x80) {  // fast path for ASCII, nearly all of a save file
      ++i;
      continue;
    }
    char32_t c;
    const int n = Decode(p + i, s.size() - i, c);
    if (n <= 0) return false;
    i += static_cast<size_t>(n);
  }
  return true;
}

void Utf8::Append(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace Nrbf
