#pragma once
// Maps the user record onto the object graph of the save file and back. Class and member names,
// their order and types are fixed by the file format:
//   User         FirstTime Boolean, Advertisement Boolean, LastProfile Profiles.Profile+Character,
//                Profiles List<ProfileSave>, Coins Int32
//   ProfileSave  CharacterProfile ProfileSave+Character, OnScoreChanged ProfileSave+ScoreChange,
//                OnLanguageChanged ProfileSave+LanguageChange (both null), _stars Int32,
//                Games List<Profiles.GameData>, Created Boolean, _language String,
//                FirstTime Boolean, Muted Boolean
//   Profiles.GameData  Game Profiles.GameData+Games, State Profiles.GameData+GameState,
//                _lastLevelPlayed Int32
// Every class names the library "Pello". Reading takes members by name, so any valid encoding of
// the graph reads.
#include <optional>
#include <string>

#include "playerdata/User.h"
#include "playerdata/nrbf/Value.h"

class UserGraph {
 public:
  static constexpr const char* kLibrary = "Pello";

  static Nrbf::Value ToGraph(const User& user);
  // The record, or empty with `why` set when the graph is not a user record this app can use: a
  // root of another class, a member of the wrong kind, an enumeration value outside its range, a
  // missing game list. A member that is missing keeps the value of a new record. A language code
  // outside the ten becomes "en" and a level index outside 0 to 19 becomes 0, each with a warning.
  static std::optional<User> FromGraph(const Nrbf::Value& root, std::string& why);
};
