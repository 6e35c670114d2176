#pragma once
// Reading the race's and the slingshot's dumps in scenario tests: objects by
// name or path, a component's fields, the saved state of a game.
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace race_test {

using nlohmann::json;

inline void Walk(const json& objects, const std::function<void(const json&, const std::string&)>& f,
                 const std::string& path = "") {
  for (const auto& o : objects) {
    std::string p = path.empty() ? o["name"].get<std::string>() : path + "/" + o["name"].get<std::string>();
    f(o, p);
    if (o.contains("children")) Walk(o["children"], f, p);
  }
}

// The fields of the first component of this type, on the object at `path` (any object when empty).
inline json Fields(const json& dump, const std::string& type, const std::string& path = "") {
  json found;
  Walk(dump["objects"], [&](const json& o, const std::string& p) {
    if (!found.is_null() || (!path.empty() && p != path)) return;
    for (const auto& c : o["components"])
      if (c["type"] == type) found = c["fields"];
  });
  return found;
}

inline json Object(const json& dump, const std::string& path) {
  json found;
  Walk(dump["objects"], [&](const json& o, const std::string& p) {
    if (p == path) found = o;
  });
  return found;
}

inline int CountNamed(const json& dump, const std::string& name) {
  int n = 0;
  Walk(dump["objects"], [&](const json& o, const std::string&) { n += o["name"] == name; });
  return n;
}

inline std::string SavedState(const json& dump, const std::string& game) {
  for (const auto& g : dump["saveData"]["Profiles"][0]["Games"])
    if (g["Game"] == game) return g["State"];
  return "";
}

inline json Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str().empty() ? json() : json::parse(ss.str());
}

inline bool Loaded(const json& dump, const std::string& scene) {
  for (const auto& s : dump["scenes"])
    if (s == scene) return true;
  return false;
}

}  // namespace race_test
