#pragma once
// A tree of prototype objects read from a file under assets/ (a scene or a
// template). Prototypes never run; Instantiate copies them into the world.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

class Template {
 public:
  std::string path;  // "templates/Marble.json"
  std::vector<std::unique_ptr<Object>> nodes;
  std::vector<Object*> roots;
  Json settings = Json::object();  // scene-wide settings ("physics": {...})

  Object* Root() const { return roots.empty() ? nullptr : roots.front(); }
  // A live copy of the first root (for templates) under `parent`.
  Object* Instantiate(Object* parent = nullptr) const;
  Object* Instantiate(Vec3 worldPosition, Object* parent = nullptr) const;
  Object* Find(const std::string& path) const;
};

}  // namespace engine
