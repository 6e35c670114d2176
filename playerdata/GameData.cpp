/*
 * Converts games and game states to their names and back through two tables indexed by the
 * enumeration's number. Going to a name checks the range before indexing; going from a name scans
 * the table and gives no value when nothing matches.
 */
#include "playerdata/GameData.h"

#include <array>

namespace Profiles {

namespace {
// The order must follow the numbers of Games: entry 8 is "PACMAN" because PACMAN is 8.
constexpr std::array<std::string_view, GameData::NUMBER_OF_GAMES> kGameNames = {
    "AIRCRAFT_RACE", "MARBLES", "CIRCULAR_MAZE", "GEOMETRIC_SHAPES", "SLINGSHOT", "SHOPPING",
    "DRAW_THE_WAY",  "MARBLE_MACHINE", "PACMAN", "PENALTY", "CAMEL_RACE", "SUBMARINE_RACE"};
constexpr std::array<std::string_view, 3> kStateNames = {"LOCKED", "UNLOCKED", "COMPLETED"};
}  // namespace

std::string_view GameData::GameName(Games game) {
  auto v = static_cast<int32_t>(game);
  return IsGame(v) ? kGameNames[static_cast<size_t>(v)] : "?";
}

std::string_view GameData::StateName(GameState state) {
  auto v = static_cast<int32_t>(state);
  return IsState(v) ? kStateNames[static_cast<size_t>(v)] : "?";
}

std::optional<GameData::Games> GameData::GameFromName(std::string_view name) {
  for (size_t i = 0; i < kGameNames.size(); ++i)
    if (kGameNames[i] == name) return static_cast<Games>(i);
  return std::nullopt;
}

std::optional<GameData::GameState> GameData::StateFromName(std::string_view name) {
  for (size_t i = 0; i < kStateNames.size(); ++i)
    if (kStateNames[i] == name) return static_cast<GameState>(i);
  return std::nullopt;
}

}  // namespace Profiles
