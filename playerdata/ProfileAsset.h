#pragma once
// The data files of the registry and of the profiles (JSON under assets/Profiles/). A profile
// file names its character and may set any other field; fields it leaves out keep the defaults
// of a new profile:
//   { "type": "Profiles.Profile", "CharacterProfile": "Mina" }
//   optional: "_stars" (int), "Created", "FirstTime", "Muted" (bool), "_language" (one of the
//   ten codes), "Games": [ { "Game": "MARBLES", "State": "UNLOCKED", "_lastLevelPlayed": 0 } ]
// The registry file is { "type": "Profiles.ProfileManager" }; its profiles come from the folder.
// Anything else (an unknown key, a wrong type, a bad name) is refused with a message naming it.
#include <memory>
#include <string>

#include "playerdata/Profile.h"

namespace Profiles {

class ProfileManager;

class ProfileAsset {
 public:
  // Both throw std::runtime_error with `where` and the problem in the message.
  static std::shared_ptr<Profile> ParseProfile(const std::string& text, const std::string& where);
  static void ParseRegistry(const std::string& text, const std::string& where);
};

}  // namespace Profiles
