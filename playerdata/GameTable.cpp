/*
 * Expands the game list into a constant table, one row per game, and finds rows by value or scene.
 */
#include "playerdata/GameTable.h"

#include <array>

namespace Profiles::GameTable {

namespace {
constexpr std::array<GameRow, GameData::NUMBER_OF_GAMES> kRows = {{
#define PELLO_GAME_ROW(name, value, scene, picture, built) {GameData::Games::name, #name, scene, picture, built},
    PELLO_GAME_LIST(PELLO_GAME_ROW)
#undef PELLO_GAME_ROW
}};
}  // namespace

std::span<const GameRow> Rows() { return kRows; }

const GameRow* Find(GameData::Games game) {
  auto v = static_cast<int32_t>(game);
  // The value serves as the index, so rows must stay in value order; IsGame keeps negative and too
  // large values out.
  return GameData::IsGame(v) ? &kRows[static_cast<size_t>(v)] : nullptr;
}

const GameRow* FindByScene(std::string_view scene) {
  for (const GameRow& r : kRows)
    if (r.scene == scene) return &r;
  return nullptr;
}

}  // namespace Profiles::GameTable
