#pragma once
// The progress of one mini-game in a profile. `Games` is the identity of a game everywhere,
// the save file included; `GameState` is how far the child got with it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Field.h"

namespace Profiles {

class GameData {
 public:
  enum class Games : int32_t {
    AIRCRAFT_RACE = 0,
    MARBLES = 1,
    CIRCULAR_MAZE = 2,
    GEOMETRIC_SHAPES = 3,
    SLINGSHOT = 4,
    SHOPPING = 5,
    DRAW_THE_WAY = 6,
    MARBLE_MACHINE = 7,
    PACMAN = 8,
    PENALTY = 9,
    CAMEL_RACE = 10,
    SUBMARINE_RACE = 11,
  };
  enum class GameState : int32_t { LOCKED = 0, UNLOCKED = 1, COMPLETED = 2 };

  static constexpr int NUMBER_OF_GAMES = 12;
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

// The names scene files use for a game ("MARBLES"). Declared with the enumeration, so that every
// file that reads or writes a field of this type sees them: a file without them would make its
// own, nameless reader, and the linker may keep either.
ENGINE_ENUM_NAMES(Profiles::GameData::Games, "AIRCRAFT_RACE", "MARBLES", "CIRCULAR_MAZE", "GEOMETRIC_SHAPES",
                  "SLINGSHOT", "SHOPPING", "DRAW_THE_WAY", "MARBLE_MACHINE", "PACMAN", "PENALTY", "CAMEL_RACE",
                  "SUBMARINE_RACE")
