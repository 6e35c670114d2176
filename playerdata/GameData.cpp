/*
 * Converts game and game-state values to their names and back: games through the rows of
 * GameTable, states through a local array indexed by the state's number. A value outside the range
 * gives "?", an unknown name gives nullopt.
 */
#include "playerdata/GameData.h"

#include <array>

#include "playerdata/GameTable.h"

namespace Profiles {

namespace {
// Position is the value: StateName indexes with the state's number and StateFromName casts the
// index back.
constexpr std::array<std::string_view, 3> kStateNames = {"LOCKED", "UNLOCKED", "COMPLETED"};
}  // namespace

std::string_view GameData::GameName(Games game) {
  const GameRow* row = GameTable::Find(game);
  return row ? row->name : "?";
}

std::string_view GameData::StateName(GameState state) {
  auto v = static_cast<int32_t>(state);
  return IsState(v) ? kStateNames[static_cast<size_t>(v)] : "?";
}

std::optional<GameData::Games> GameData::GameFromName(std::string_view name) {
  for (const GameRow& row : GameTable::Rows())
    if (row.name == name) return row.game;
  return std::nullopt;
}

std::optional<GameData::GameState> GameData::StateFromName(std::string_view name) {
  for (size_t i = 0; i < kStateNames.size(); ++i)
    if (kStateNames[i] == name) return static_cast<GameState>(i);
  return std::nullopt;
}

}  // namespace Profiles
