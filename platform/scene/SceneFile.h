#pragma once
// Reads scene and template files:
//
// { "settings": { "physics": { "gravity": [0, -9.81] } },
//   "objects": [
//     { "name": "Canvas", "tag": "", "layer": 0, "active": true,
//       "position": [0, 0, 0], "scale": [1, 1], "rotation": 0,
//       "components": [ { "type": "engine::BoxHitArea", "enabled": true, "size": [2, 1] } ],
//       "children": [ ... ] },
//     { "name": "Marble1", "template": "templates/Marble.json", "position": [1, 2],
//       "overrides": { "Marbles::Marble": { "speed": 2 },
//                      "Picture:engine::SpriteRenderer": { "sprite": "art/a.svg" } } } ] }
//
// A node with "template" starts as a copy of that file's root (keeping its
// name unless it names itself); "overrides" change fields of the root's
// components or, with a path before the colon, of a descendant's. A template
// file whose root does this extends its base. Templates containing each
// other are refused.
//
// References between objects are paths from the file's roots, with the
// component after a colon: "Canvas/TopBar/Back:engine::Button". Errors name
// the file and the object path.
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Template.h"

namespace engine {

class SceneFile {
 public:
  // Throws LoadError.
  static std::shared_ptr<Template> Read(const std::string& assetPath);
  static std::shared_ptr<Template> Parse(const std::string& text, const std::string& assetPath);

  // Scene-wide settings: a handler per key under "settings", checked at read
  // time and applied when the scene becomes active.
  using SettingsHandler = std::function<void(const Json& value, bool apply)>;
  static void RegisterSettings(const std::string& key, SettingsHandler handler);
  static void ApplySettings(const Json& settings);

  // The asset loader for templates ("templates/Marble.json").
  static void RegisterLoader();
  // Files that failed to load through the loader since start (a headless run
  // that met one ends with a failure).
  static int LoadErrors();
  // Objects nest at most this deep, templates included.
  static constexpr int kMaxDepth = 64;
};

}  // namespace engine
