#pragma once
// Names of an enumeration's values, for reading and writing fields by name.
// Light on purpose: the header that declares an enumeration declares its names
// right after it, so every file that reads a field of that type sees them (a
// file that saw only numbers would keep a different reading for the program).
#include <vector>

namespace engine {

template <class E>
struct EnumNames {
  static constexpr bool kHasNames = false;
  static const std::vector<const char*>& Names() {
    static std::vector<const char*> none;
    return none;
  }
};

}  // namespace engine

#define ENGINE_ENUM_NAMES(E, ...)                         \
  template <>                                             \
  struct engine::EnumNames<E> {                           \
    static constexpr bool kHasNames = true;               \
    static const std::vector<const char*>& Names() {      \
      static std::vector<const char*> names{__VA_ARGS__}; \
      return names;                                       \
    }                                                     \
  };
