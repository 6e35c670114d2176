/*
 * Parses the JSON text of a profile or of the registry and refuses anything it does not recognise.
 * ParseObject checks the outer shape and the "type" first; ParseProfile then walks the keys and
 * passes each value through a typed helper that checks before converting. Every problem ends in
 * Fail, which throws, so a caller never receives a half-filled profile.
 */
#include "playerdata/ProfileAsset.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "playerdata/BuildSettings.h"

namespace Profiles {

namespace {
using Json = nlohmann::json;

// Being noreturn lets callers use a value straight after the check that guards it.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

Json ParseObject(const std::string& text, const std::string& where, const char* type) {
  // Parsing runs with exceptions off and marks bad text as discarded, so malformed JSON is
  // reported through Fail with `where` like other problems.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) Fail(where, "not a JSON object");
  // contains is asked first because j["type"] on a non-const object would add the missing key.
  if (!j.contains("type") || j["type"] != type) Fail(where, std::string("\"type\" must be \"") + type + "\"");
  return j;
}

bool Bool(const Json& j, const std::string& key, const std::string& where) {
  if (!j.is_boolean()) Fail(where, "\"" + key + "\" must be true or false");
  return j.get<bool>();
}

int32_t Int(const Json& j, const std::string& key, const std::string& where) {
  if (!j.is_number_integer()) Fail(where, "\"" + key + "\" must be an integer");
  // Read as 64 bits before the range check, so 3000000000 is refused instead of being cut down to
  // a wrong 32-bit value.
  auto v = j.get<int64_t>();
  if (v < INT32_MIN || v > INT32_MAX) Fail(where, "\"" + key + "\" is out of range");
  return static_cast<int32_t>(v);
}

std::string Text(const Json& j, const std::string& key, const std::string& where) {
  if (!j.is_string()) Fail(where, "\"" + key + "\" must be a string");
  return j.get<std::string>();
}

GameData ParseGame(const Json& j, const std::string& where) {
  if (!j.is_object()) Fail(where, "a \"Games\" entry must be an object");
  GameData g;
  // A new GameData already says AIRCRAFT_RACE, so without this flag an entry lacking "Game" would
  // pass as that game.
  bool hasGame = false;
  for (auto& [key, v] : j.items()) {
    if (key == "Game") {
      auto game = GameData::GameFromName(Text(v, key, where));
      if (!game) Fail(where, "unknown game \"" + v.get<std::string>() + "\"");
      g.Game = *game;
      hasGame = true;
    } else if (key == "State") {
      auto state = GameData::StateFromName(Text(v, key, where));
      if (!state) Fail(where, "unknown game state \"" + v.get<std::string>() + "\"");
      g.State = *state;
    } else if (key == "_lastLevelPlayed") {
      g._lastLevelPlayed = Int(v, key, where);
      if (g._lastLevelPlayed < 0 || g._lastLevelPlayed >= GameData::MaxLevelsPlayed)
        Fail(where, "\"_lastLevelPlayed\" must be 0 to 19");
    } else {
      Fail(where, "unknown key \"" + key + "\" in a \"Games\" entry");
    }
  }
  if (!hasGame) Fail(where, "a \"Games\" entry needs \"Game\"");
  return g;
}
}  // namespace

std::shared_ptr<Profile> ProfileAsset::ParseProfile(const std::string& text, const std::string& where) {
  Json j = ParseObject(text, where, "Profiles.Profile");
  auto p = std::make_shared<Profile>();
  // Needed for the same reason as hasGame: a new profile defaults to Pello, so a missing character
  // could not be told from a chosen one.
  bool hasCharacter = false;
  for (auto& [key, v] : j.items()) {
    // ParseObject has already checked this key, and skipping it keeps it from being refused as
    // unknown.
    if (key == "type") continue;
    if (key == "CharacterProfile") {
      auto c = Profile::CharacterFromName(Text(v, key, where));
      if (!c) Fail(where, "unknown character \"" + v.get<std::string>() + "\"");
      p->CharacterProfile = *c;
      hasCharacter = true;
    } else if (key == "_stars") {
      p->SetStars(Int(v, key, where));
    } else if (key == "Created") {
      p->Created = Bool(v, key, where);
    } else if (key == "FirstTime") {
      p->FirstTime = Bool(v, key, where);
    } else if (key == "Muted") {
      p->Muted = Bool(v, key, where);
    } else if (key == "_language") {
      std::string code = Text(v, key, where);
      if (!BuildSettings::IsLanguage(code)) Fail(where, "\"" + code + "\" is not one of the language codes");
      p->SetLanguage(code);
    } else if (key == "Games") {
      if (!v.is_array()) Fail(where, "\"Games\" must be a list");
      // Entries keep the file's order and are not checked for repeats; Profile::Find uses the
      // first entry of a game.
      for (auto& g : v) p->Games->push_back(ParseGame(g, where));
    } else {
      Fail(where, "unknown key \"" + key + "\"");
    }
  }
  if (!hasCharacter) Fail(where, "\"CharacterProfile\" is missing");
  return p;
}

void ProfileAsset::ParseRegistry(const std::string& text, const std::string& where) {
  Json j = ParseObject(text, where, "Profiles.ProfileManager");
  // The registry has no settings of its own, so "type" is the one key it accepts and a successful
  // parse returns nothing.
  for (auto& [key, v] : j.items())
    if (key != "type") Fail(where, "unknown key \"" + key + "\"");
}

}  // namespace Profiles
