/*
 * Holds the component types in two tables: one owns the entries by name, the other points at the
 * same entries by C++ type. Nothing here removes an entry, so a pointer from Find stays good until
 * static destruction.
 */
#include "platform/core/ComponentRegistry.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace engine {
namespace {
struct Tables {
  std::unordered_map<std::string, std::unique_ptr<ComponentType>> byName;
  std::unordered_map<std::type_index, ComponentType*> byType;
};
// Built on first use, because registrars are static objects in other source files and may run
// before this file's own statics.
Tables& T() {
  static Tables t;
  return t;
}
}  // namespace

void ComponentRegistry::Register(ComponentType type) {
  auto& t = T();
  if (t.byName.count(type.name)) {
    Log::Error("Component type registered twice: " + type.name);
    return;
  }
  // The heap entry keeps its address when a map rehashes, which byType relies on.
  auto p = std::make_unique<ComponentType>(std::move(type));
  t.byType[p->type] = p.get();
  t.byName[p->name] = std::move(p);
}

const ComponentType* ComponentRegistry::Find(const std::string& name) {
  auto& t = T();
  auto it = t.byName.find(name);
  return it == t.byName.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
  auto& t = T();
  auto it = t.byType.find(type);
  return it == t.byType.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> n;
  for (auto& [k, v] : T().byName) n.push_back(k);
  std::sort(n.begin(), n.end());
  return n;
}

}  // namespace engine
