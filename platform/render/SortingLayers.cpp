/*
 * Searches one fixed list for a layer name; its order sets the sort values, so moving or inserting
 * names changes them.
 */
#include "platform/render/SortingLayers.h"

#include <set>

#include "platform/log/Log.h"

namespace engine {

const std::vector<std::string>& SortingLayers::Names() {
  static const std::vector<std::string> names{"Background", "Default", "Overlay", "OverlayFront"};
  return names;
}

int SortingLayers::IndexOf(const std::string& name) {
  const auto& n = Names();
  for (size_t i = 0; i < n.size(); ++i)
    if (n[i] == name) return static_cast<int>(i) - 1;  // Default is 0
  // insert reports whether the name is new, so repeated lookups do not flood the log.
  static std::set<std::string> warned;
  if (warned.insert(name).second) Log::Warning("Unknown sorting layer '" + name + "', drawn as Default");
  return 0;
}

}  // namespace engine
