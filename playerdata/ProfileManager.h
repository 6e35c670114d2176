#pragma once
// The registry of the four profiles. It is itself a data asset ("Profiles/ProfileManager"),
// loads the profile assets from "Profiles/Data", restores them from the saved copies, creates
// and resets them, and answers the progress questions of the menus, levels and finish screens.
#include <memory>
#include <string>
#include <vector>

#include "playerdata/GameData.h"
#include "playerdata/Profile.h"

class ProfileSave;

namespace Profiles {

class ProfileManager {
 public:
  using ProfilePtr = std::shared_ptr<Profile>;

  static inline const std::string _profileManagerPath = "Profiles/ProfileManager";
  static inline const std::string _profilesPath = "Profiles/Data";

  // Loads the registry on first use (and the profiles with it). Throws std::runtime_error
  // "Could not find the Profile Manager." when the registry asset is missing.
  static ProfileManager& Instance();
  // Forgets the loaded registry; the next Instance() loads it again. Profiles already loaded stay
  // cached by the asset store until its cache is cleared.
  static void Unload();
  // Registers the asset loaders of the registry and of the profiles (Instance() does it too).
  static void RegisterLoaders();

  int Count() const { return static_cast<int>(_profiles.size()); }
  int CountCreated() const;
  const std::vector<ProfilePtr>& GetProfiles() const { return _profiles; }
  // The first profile of that character, created or not; null when there is none.
  ProfilePtr GetProfile(Profile::Character character) const;
  int GetProfileIndex(Profile::Character character) const;  // -1 when there is none
  bool CheckProfileCharacterExists(Profile::Character character) const;  // exists and created
  bool CheckProfileExists(const ProfilePtr& profile) const;  // same character in the registry
  bool CheckIfGameCompleted(const ProfilePtr& profile, GameData::Games game) const;
  // Throws std::invalid_argument "Sended profile is null or doesn't exists" for a profile
  // outside the registry.
  GameData::GameState CheckGameState(const ProfilePtr& profile, GameData::Games game) const;
  void CompletedLevel(const ProfilePtr& profile, GameData::Games game);
  std::vector<Profile::Character> GetCreatedCharacters() const;

  // Reloads the profile assets, in load order, skipping a second created profile of a character.
  void LoadProfiles();
  // LoadProfiles(), then saved entry i is copied into profile i. The caller makes sure there are
  // no more saved entries than profiles; extra entries are ignored.
  void LoadProfileData(const std::vector<ProfileSave>& saves);
  // Makes that character's profile current, stores it as the last profile and saves.
  void LoadProfileData(Profile::Character character);
  // Creates the character's profile (marbles, geometric shapes and draw the way open) and makes
  // it current; an already created profile is only made current.
  void CreateProfile(Profile::Character character);
  void RestartProfile(Profile::Character character);
  void RestartProfiles();

 private:
  std::vector<ProfilePtr> _profiles;

  static inline std::shared_ptr<ProfileManager> _instance;
};

}  // namespace Profiles
