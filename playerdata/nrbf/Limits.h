#pragma once
// The bounds that keep a damaged or hostile stream from costing more than a save file ever needs.
#include <cstddef>

namespace Nrbf {

struct Limits {
  static constexpr size_t kMaxStreamBytes = size_t{1} << 20;  // streams above 1 MiB are refused
  // Longest chain of objects and arrays (inline nesting and references alike). Also bounds the
  // recursion of the reader, the writer and the destructors of a graph.
  static constexpr int kMaxDepth = 64;
  // Approximate memory a read graph may take; null runs and references make it larger than the stream.
  static constexpr size_t kMaxGraphBytes = size_t{16} << 20;
};

}  // namespace Nrbf
