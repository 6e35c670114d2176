/*
 * Creates copies of the template's root in the world, returning null without one, and finds
 * objects by slash-separated paths from its roots.
 */
#include "platform/scene/Template.h"

#include "platform/core/World.h"

namespace engine {

Object* Template::Instantiate(Object* parent) const {
  return Root() ? World::Get().Instantiate(Root(), parent) : nullptr;
}

Object* Template::Instantiate(Vec3 worldPosition, Object* parent) const {
  return Root() ? World::Get().Instantiate(Root(), worldPosition, parent) : nullptr;
}

Object* Template::Find(const std::string& p) const {
  auto slash = p.find('/');
  std::string first = p.substr(0, slash);
  for (Object* r : roots) {
    if (r->name != first) continue;
    if (slash == std::string::npos) return r;
    // A miss moves on to the next root, since roots may share a name.
    if (Object* o = r->Find(p.substr(slash + 1))) return o;
  }
  return nullptr;
}

}  // namespace engine
