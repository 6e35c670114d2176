#pragma once
// The user record: the app-wide flags, the character of the last current profile and the saved
// copies of the four profiles. It is the root of the save file.
#include <cstdint>
#include <memory>
#include <vector>

#include "playerdata/Profile.h"
#include "playerdata/ProfileSave.h"

class User {
 public:
  bool FirstTime = true;      // stored as false once the first boot has reset the profiles
  bool Advertisement = true;  // forced to false at every boot
  Profiles::Profile::Character LastProfile = Profiles::Profile::Character::Pello;
  // One entry per registry profile in registry order; null until the first save.
  std::shared_ptr<std::vector<ProfileSave>> Profiles;
  int32_t Coins = 0;  // stored, never used
};
