#pragma once
// What the player data needs from the app hub: setting the current profile (which stores it in
// ManagerUser::CurrentProfile and raises the hub's profile-change event), that event, and the
// authoring switch that forces one profile. The hub installs itself with ManagerUser::SetHub when
// it is created and removes itself when it goes. Without a hub, setting the current profile
// stores it and records it as the last profile directly, as the hub's event would.
#include <memory>

#include "platform/core/Event.h"
#include "playerdata/Profile.h"

class ProfileHub {
 public:
  using ProfileChange = engine::Event<std::shared_ptr<Profiles::Profile>>;

  virtual ~ProfileHub() = default;
  virtual void SetCurrentProfile(std::shared_ptr<Profiles::Profile> profile) = 0;
  virtual ProfileChange& CurrentProfileChanged() = 0;
  virtual bool ForceCharacterProfile() const = 0;
  virtual std::shared_ptr<Profiles::Profile> ForcedProfile() const = 0;
};
