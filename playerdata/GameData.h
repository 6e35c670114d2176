#pragma once
// The progress of one mini-game in a profile. `Games` is the identity of a game everywhere,
// the save file included; `GameState` is how far the child got with it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/EnumNames.h"
#include "playerdata/GameList.inc"  // written from assets/games.json by playerdata/GameTable.cmake

namespace Profiles {

class GameData {
 public:
  // One value a row of the game table (assets/games.json), in its order; the
  // values are the save file's numbers.
  enum class Games : int32_t {
#define PELLO_GAME_ENUMERATOR(name, value, scene, picture, built) name = value,
    PELLO_GAME_LIST(PELLO_GAME_ENUMERATOR)
#undef PELLO_GAME_ENUMERATOR
  };
  enum class GameState : int32_t { LOCKED = 0, UNLOCKED = 1, COMPLETED = 2 };

  static constexpr int NUMBER_OF_GAMES = PELLO_GAME_COUNT;
  // Length of the per-profile level rotation (draw the way plays its twenty puzzles in turn).
  static constexpr int MaxLevelsPlayed = 20;

  GameData() = default;
  GameData(Games game, GameState state) : Game(game), State(state) {}

  Games Game = Games::AIRCRAFT_RACE;
  GameState State = GameState::LOCKED;
  int32_t _lastLevelPlayed = 0;  // 0 to MaxLevelsPlayed - 1

  int32_t LastDrawLevel() const { return _lastLevelPlayed; }
  void SetLastDrawLevel(int32_t level) { _lastLevelPlayed = level; }

  // Enumeration names as they stand ("DRAW_THE_WAY", "COMPLETED"); "?" outside the range.
  static std::string_view GameName(Games game);
  static std::string_view StateName(GameState state);
  static std::optional<Games> GameFromName(std::string_view name);
  static std::optional<GameState> StateFromName(std::string_view name);
  static bool IsGame(int32_t value) { return value >= 0 && value < NUMBER_OF_GAMES; }
  static bool IsState(int32_t value) { return value >= 0 && value <= 2; }

  bool operator==(const GameData&) const = default;
};

}  // namespace Profiles

// The game names scenes may use for a field of this type. They sit beside the
// enumeration so that every file reading such a field sees them (a file that
// did not would read the field with different rules).
#define PELLO_GAME_NAME(name, value, scene, picture, built) #name,
ENGINE_ENUM_NAMES(Profiles::GameData::Games, PELLO_GAME_LIST(PELLO_GAME_NAME))
#undef PELLO_GAME_NAME
