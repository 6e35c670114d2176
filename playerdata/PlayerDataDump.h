#pragma once
// The automation dump's "currentProfile" and "saveData" sections: the profile in use and the
// user record as the save file holds it (read back from disk, so a dump shows what was written).
#include "platform/core/Field.h"
#include "playerdata/Profile.h"
#include "playerdata/User.h"

class PlayerDataDump {
 public:
  static engine::Json ProfileJson(const Profiles::Profile& profile);
  static engine::Json UserJson(const User& user);
  static engine::Json CurrentProfile();  // null without one
  static engine::Json SaveData();        // null without a readable file, with "error" when unreadable
};
