#pragma once
// The game table: every game's enumeration value, name, scene, menu picture and
// whether it is built, one row per game in assets/games.json (the menu scene's
// generator reads the same file). Adding a game is a row there, a folder under
// games/ and its scene.
#include <span>
#include <string_view>

#include "playerdata/GameData.h"

namespace Profiles {

struct GameRow {
  GameData::Games game;
  std::string_view name;     // "DRAW_THE_WAY": the name scenes, the dump and the profiles use
  std::string_view scene;    // "DrawTheWay": the scene the menu opens and a restart reloads
  std::string_view picture;  // "art/ui/games/game_draw_the_way.svg": the menu's tile
  bool built;                // false: the scene is a placeholder saying the game comes soon
};

namespace GameTable {

// In value order: Rows()[v].game has the value v.
std::span<const GameRow> Rows();
// nullptr for a value outside the table.
const GameRow* Find(GameData::Games game);
const GameRow* FindByScene(std::string_view scene);

}  // namespace GameTable

}  // namespace Profiles
