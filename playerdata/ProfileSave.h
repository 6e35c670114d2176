#pragma once
// The saved copy of one profile inside the user record. It is matched to its profile by its
// position in the record's list; its own character is never set and is always saved as Pello.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "playerdata/Profile.h"

class ProfileSave {
 public:
  enum class Character : int32_t { Pello = 0, Odrin = 1, Mina = 2, Bastel = 3 };
  using ScoreChange = engine::Event<int32_t>::Fn;
  using LanguageChange = engine::Event<const std::string&>::Fn;

  // Empty game list, "en", first time.
  ProfileSave() = default;
  // A copy of `profile` taken at save time; the game list is the profile's own list object.
  explicit ProfileSave(const Profiles::Profile& profile);

  Character CharacterProfile = Character::Pello;
  engine::Event<int32_t> OnScoreChanged;
  engine::Event<const std::string&> OnLanguageChanged;
  std::shared_ptr<Profiles::GameList> Games = std::make_shared<Profiles::GameList>();  // never null
  bool Created = false;
  bool FirstTime = true;
  bool Muted = false;

  int32_t Stars() const { return _stars; }
  void SetStars(int32_t stars);
  const std::string& Language() const { return _language; }
  void SetLanguage(const std::string& code);

  // The fields as they are, for the save file codec (no events).
  int32_t _stars = 0;
  std::string _language = "en";
};
