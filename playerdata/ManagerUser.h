#pragma once
// Owner of the user record and its save file ("Saves/UserInfo_Pello.binary" in the app's data
// folder), and of the current profile. The hub calls DataLoad once at boot; everything that
// changes something worth keeping calls DataSave, which rewrites the whole file atomically.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "playerdata/Profile.h"
#include "playerdata/User.h"

class ProfileHub;

class ManagerUser {
 public:
  static inline std::shared_ptr<User> UserInfo;
  static inline std::shared_ptr<Profiles::Profile> CurrentProfile;

  // Starts a new record, reads the save file if there is one (a file that cannot be read is
  // moved aside and a new record started), restores the profiles and picks the current one.
  static std::shared_ptr<User> DataLoad();
  // Refreshes the saved profile copies and LastProfile, then replaces the file. False (with an
  // error line) when the file could not be written; the record in memory stays as it is.
  static bool DataSave();
  // The hub's profile-change subscriber: stores the character as LastProfile and saves.
  static void ChangeLastProfile(const std::shared_ptr<Profiles::Profile>& profile);
  // Switches the current profile's language and saves, if `lang` is one of the ten codes.
  static void ChangeLanguage(const std::string& lang);
  // The code that fits the device's language and culture.
  static std::string GetUserLanguage();
  static void DataErase();

  // The hub this module talks to (null: none, see ProfileHub).
  static void SetHub(ProfileHub* hub);
  static ProfileHub* Hub() { return _hub; }
  // Sets the current profile through the hub (or directly without one).
  static void SetCurrentProfile(const std::shared_ptr<Profiles::Profile>& profile);

  // Before the profiles are reset: when the save file holds created profiles,
  // a copy of it is kept beside it ("....before-reset-<time>"), so that a reset
  // the family did not ask for can be undone by hand.
  static void KeepAsideBeforeReset();

  // Files actually written since start: a save whose bytes equal what the
  // file already holds is not written again.
  static long Writes() { return _writes; }
  // As if the process had just started (tests).
  static void ForgetSaveState();

  static std::string FileName();  // "UserInfo_Pello.binary"
  static std::optional<std::filesystem::path> SaveFolder();
  static std::optional<std::filesystem::path> SavePath();

 private:
  static void MoveAside(const std::filesystem::path& file);
  static void RemoveLeftovers(const std::filesystem::path& folder);

  static inline ProfileHub* _hub = nullptr;
  static inline std::vector<unsigned char> _written;  // what the file holds, as far as this process knows
  static inline bool _failureLogged = false;          // a failing save is reported once per run
  static inline long _writes = 0;
};
