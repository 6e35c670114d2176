#pragma once
// One child profile: the character it belongs to, the points counter, the language it speaks,
// the mute flag, whether the child created it and the state of every mini-game. The four
// profiles are data assets ("Profiles/Data/...") that the registry loads and the running app
// changes in memory; their values reach the next run only through the save file.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "playerdata/GameData.h"

class ProfileSave;

namespace Profiles {

using GameList = std::vector<GameData>;

class Profile {
 public:
  enum class Character : int32_t { Pello = 0, Odrin = 1, Mina = 2, Bastel = 3 };
  static constexpr int NUMBER_OF_CHARACTERS = 4;
  using ScoreChange = engine::Event<int32_t>::Fn;
  using LanguageChange = engine::Event<const std::string&>::Fn;

  Profile() = default;
  explicit Profile(Character character) : CharacterProfile(character) {}

  Character CharacterProfile = Character::Pello;
  engine::Event<int32_t> OnScoreChanged;                 // raised whenever Stars is assigned
  engine::Event<const std::string&> OnLanguageChanged;   // raised whenever Language is assigned
  // Shared with the saved copy of this profile, never null. Empty until the profile is created,
  // then one entry per game in `Games` order.
  std::shared_ptr<GameList> Games = std::make_shared<GameList>();
  bool Created = false;
  bool FirstTime = true;  // set back to true by a reset
  bool Muted = false;     // music muted while this profile is current

  int32_t Stars() const { return _stars; }
  void SetStars(int32_t stars);
  const std::string& Language() const { return _language; }
  void SetLanguage(const std::string& code);

  // Turns a not-created profile into a created one: the character, the balance, the language of
  // the current profile, all twelve games locked except `unlockedGames`. Does nothing when the
  // registry already holds a created profile of that character.
  void Init(Character character, int32_t stars, const std::vector<GameData::Games>& unlockedGames);
  // Takes the saved values (the game list object itself); the character stays this profile's.
  void Clone(const ProfileSave& save);
  void FillGames();
  void UnlockGame(GameData::Games game);
  void CompletedGame(GameData::Games game);
  bool CheckGameState(GameData::Games game, GameData::GameState state) const;
  // A game missing from the list (a profile that is not created) reads as LOCKED.
  GameData::GameState GetGameState(GameData::Games game) const;
  // 0 for a game missing from the list.
  int32_t GetLastLevelGamePlayed(GameData::Games game) const;
  // Advances the game's level index by one, from MaxLevelsPlayed - 1 back to 0.
  void SetLastLevelGamePlayed(GameData::Games game);
  // Back to "not created": no balance, no games, the current profile's language.
  void Restart();

  static std::string_view CharacterName(Character character);  // "Pello", "?" outside the range
  static std::optional<Character> CharacterFromName(std::string_view name);
  static bool IsCharacter(int32_t value) { return value >= 0 && value < NUMBER_OF_CHARACTERS; }

 private:
  friend class ::ProfileSave;
  GameData* Find(GameData::Games game);
  const GameData* Find(GameData::Games game) const;

  int32_t _stars = 0;
  std::string _language = "en";
};

}  // namespace Profiles
