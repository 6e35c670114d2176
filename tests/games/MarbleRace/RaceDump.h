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

#include <random>

namespace race_test {

// A child let loose on the screen: taps, drags and idle stretches at random
// pixels of a 320 x 240 screen below the top bar, and the back key at the end (earlier presses
// of it leave the game for the menus, which are tested on their own).
inline std::string MonkeyScript(unsigned seed, int actions) {
  std::mt19937 rng(seed);
  auto px = [&](int n) { return std::to_string(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
  // below the top bar, whose back button leaves the game
  auto py = [&]() { return std::to_string(std::uniform_int_distribution<int>(48, 239)(rng)); };
  std::string s = "wait 10 frames\ntap 160 120\n";
  for (int i = 0; i < actions; ++i) {
    int kind = std::uniform_int_distribution<int>(0, 99)(rng);
    if (kind < 40) {
      s += "tap " + px(320) + " " + py() + "\n";
    } else if (kind < 75) {
      s += "press " + px(320) + " " + py() + "\n";
      int steps = std::uniform_int_distribution<int>(1, 6)(rng);
      for (int k = 0; k < steps; ++k) s += "drag " + px(320) + " " + py() + "\n";
      s += "release " + px(320) + " " + py() + "\n";
    } else {
      s += "wait " + std::to_string(std::uniform_int_distribution<int>(1, 40)(rng)) + " frames\n";
    }
  }
  return s + "dump {dir}/monkey.json\nback\nwait 40 frames\ndump {dir}/back.json\n";
}

}  // namespace race_test
