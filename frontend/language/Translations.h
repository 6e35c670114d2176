#pragma once
// Looks up the entry of the current profile's language in a list of
// translations (first match in list order).
#include <string>
#include <vector>

#include "app/hub/Main.h"

namespace Language {

inline std::string CurrentLanguage() {
  auto p = Main::CurrentProfile();
  return p ? p->Language() : std::string();
}

template <class T>
const T* FindTranslation(const std::vector<T>& list, const std::string& code) {
  for (const T& t : list)
    if (t._language == code) return &t;
  return nullptr;
}

}  // namespace Language
