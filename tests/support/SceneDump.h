#pragma once
// Reading the dumps a scripted headless run writes: objects by name or path,
// a component's fields, the saved state of a game, the scenes loaded.
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace testing_support {

using nlohmann::json;

// Every object of the tree, parents first, with its path ("Main/Canvas/Back").
inline void WalkObjects(const json& objects, const std::function<void(const json&, const std::string&)>& f,
                        const std::string& path = "") {
  for (const auto& o : objects) {
    std::string p = path.empty() ? o["name"].get<std::string>() : path + "/" + o["name"].get<std::string>();
    f(o, p);
    if (o.contains("children")) WalkObjects(o["children"], f, p);
  }
}

// The fields of the first component of this type, on the object at `path` (any object when empty).
inline json Fields(const json& dump, const std::string& type, const std::string& path = "") {
  json found;
  WalkObjects(dump["objects"], [&](const json& o, const std::string& p) {
    if (!found.is_null() || (!path.empty() && p != path)) return;
    for (const auto& c : o["components"])
      if (c["type"] == type) found = c["fields"];
  });
  return found;
}

// The fields of the component of this type on an object named `object`
// (the last such object and component of the dump).
inline json FieldsOfNamed(const json& dump, const std::string& object, const std::string& type) {
  json found;
  WalkObjects(dump["objects"], [&](const json& o, const std::string&) {
    if (o["name"] != object) return;
    for (const auto& c : o["components"])
      if (c["type"] == type) found = c["fields"];
  });
  return found;
}

// The fields of the first component of this type on one dumped object.
inline json FieldsOn(const json& object, const std::string& type) {
  for (const auto& c : object["components"])
    if (c["type"] == type) return c["fields"];
  return {};
}

inline json Object(const json& dump, const std::string& path) {
  json found;
  WalkObjects(dump["objects"], [&](const json& o, const std::string& p) {
    if (p == path) found = o;
  });
  return found;
}

// The first object named `name`, null when there is none.
inline json FirstNamed(const json& dump, const std::string& name) {
  json found;
  WalkObjects(dump["objects"], [&](const json& o, const std::string&) {
    if (found.is_null() && o["name"] == name) found = o;
  });
  return found;
}

inline bool HasNamed(const json& dump, const std::string& name) {
  bool found = false;
  WalkObjects(dump["objects"], [&](const json& o, const std::string&) { found = found || o["name"] == name; });
  return found;
}

inline int CountNamed(const json& dump, const std::string& name) {
  int n = 0;
  WalkObjects(dump["objects"], [&](const json& o, const std::string&) { n += o["name"] == name; });
  return n;
}

// Objects whose names start with `prefix` ("Marble" counts "Marble1", "Marble2" ...).
inline int CountNamedFrom(const json& dump, const std::string& prefix) {
  int n = 0;
  WalkObjects(dump["objects"], [&](const json& o, const std::string&) {
    n += o["name"].get<std::string>().rfind(prefix, 0) == 0;
  });
  return n;
}

// The saved state of `game` ("COMPLETED" ...) for the first profile, empty when it has none.
inline std::string SavedState(const json& dump, const std::string& game) {
  for (const auto& g : dump["saveData"]["Profiles"][0]["Games"])
    if (g["Game"] == game) return g["State"];
  return "";
}

// A dump file; null when it is missing or empty.
inline json Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str().empty() ? json() : json::parse(ss.str());
}

// A dump file that must be there: a missing or broken one throws.
inline json ReadDump(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return json::parse(ss.str());
}

inline bool Loaded(const json& dump, const std::string& scene) {
  for (const auto& s : dump["scenes"])
    if (s == scene) return true;
  return false;
}

}  // namespace testing_support
