#pragma once
// Premultiplied ARGB8888 pixels for the software drawing path, with the span
// of each row that holds anything (drawing skips the clear margins).
#include <cstdint>
#include <vector>

namespace engine {

struct SoftImage {
  int w = 0, h = 0;
  std::vector<uint32_t> px;            // w * h, row after row
  std::vector<int32_t> rowFirst, rowEnd;  // per row: [first, end) of the non-clear pixels

  void Resize(int width, int height) {
    w = width, h = height;
    // One texel of room past the end: the sampler loads texels in pairs, and
    // the pair at the last texel reads one more (weighted zero).
    px.reserve(static_cast<size_t>(w) * static_cast<size_t>(h) + 1);
    px.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0u);
  }
  const uint32_t* Row(int y) const { return px.data() + static_cast<size_t>(y) * static_cast<size_t>(w); }
  uint32_t* Row(int y) { return px.data() + static_cast<size_t>(y) * static_cast<size_t>(w); }
  // Finds the non-clear span of every row.
  void FindSpans() {
    rowFirst.assign(static_cast<size_t>(h), 0);
    rowEnd.assign(static_cast<size_t>(h), 0);
    for (int y = 0; y < h; ++y) {
      const uint32_t* r = Row(y);
      int a = 0, b = w;
      while (a < b && r[a] == 0) ++a;
      while (b > a && r[b - 1] == 0) --b;
      rowFirst[static_cast<size_t>(y)] = a, rowEnd[static_cast<size_t>(y)] = b;
    }
  }
  size_t Bytes() const { return px.size() * 4 + rowFirst.size() * 8; }
};

}  // namespace engine
