#pragma once
// A list field that a scene must fill with at least N entries: a shorter list
// is a load error naming the file, the object and the field, so that a game
// that draws from the list (mazes, looks) never meets an empty one in play.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Field.h"

template <class T, std::size_t N>
struct MinimumList : std::vector<T> {
  using std::vector<T>::vector;
  static constexpr std::size_t kMinimum = N;
};

namespace engine {
template <class T, std::size_t N>
struct FieldTraits<MinimumList<T, N>, void> {
  static void Read(const Json& j, MinimumList<T, N>& v, ReadContext& ctx) {
    FieldTraits<std::vector<T>>::Read(j, v, ctx);
    if (v.size() < N)
      ctx.Fail("needs at least " + std::to_string(N) + " entries, has " + std::to_string(v.size()));
  }
  static Json Write(const MinimumList<T, N>& v, WriteContext& ctx) { return FieldTraits<std::vector<T>>::Write(v, ctx); }
  static void Copy(MinimumList<T, N>& d, const MinimumList<T, N>& s, const CloneMap& map) {
    FieldTraits<std::vector<T>>::Copy(d, s, map);
  }
};
}  // namespace engine
