# The game table: assets/games.json holds one row per game (its enumeration
# name and value, scene, menu picture, whether it is built and its name in
# every language). The C++ side gets the rows as an X-macro list written at
# configure time, so the enumeration, the names and the table never disagree;
# changing the file configures again. The values are the save file's numbers:
# they must run 0, 1, 2 ... in the order of the rows.
set(PELLO_GAME_TABLE "${CMAKE_SOURCE_DIR}/assets/games.json")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PELLO_GAME_TABLE}")
file(READ "${PELLO_GAME_TABLE}" _games_json)
string(JSON _games_count LENGTH "${_games_json}" games)
if(_games_count EQUAL 0)
  message(FATAL_ERROR "${PELLO_GAME_TABLE}: no games")
endif()
set(_games_rows "")
math(EXPR _games_last "${_games_count} - 1")
foreach(i RANGE ${_games_last})
  foreach(key game value scene picture built)
    string(JSON _g_${key} ERROR_VARIABLE _g_error GET "${_games_json}" games ${i} ${key})
    if(_g_error)
      message(FATAL_ERROR "${PELLO_GAME_TABLE}: game ${i}: ${_g_error}")
    endif()
  endforeach()
  if(NOT _g_value EQUAL i)
    message(FATAL_ERROR "${PELLO_GAME_TABLE}: ${_g_game} has the value ${_g_value}; row ${i} must have ${i}")
  endif()
  if(NOT _g_game MATCHES "^[A-Z][A-Z0-9_]*$")
    message(FATAL_ERROR "${PELLO_GAME_TABLE}: '${_g_game}' is not an enumeration name (A_Z, digits, _)")
  endif()
  if(_g_built STREQUAL "ON")
    set(_g_built true)
  else()
    set(_g_built false)
  endif()
  string(APPEND _games_rows "  X(${_g_game}, ${_g_value}, \"${_g_scene}\", \"${_g_picture}\", ${_g_built}) \\\n")
endforeach()
set(PELLO_GAME_TABLE_DIR "${CMAKE_BINARY_DIR}/generated-include")
file(CONFIGURE OUTPUT "${PELLO_GAME_TABLE_DIR}/playerdata/GameList.inc" CONTENT
"// Written by playerdata/GameTable.cmake from assets/games.json; edit that file.
// X(name, value, scene, picture, built), one per game in value order.
#define PELLO_GAME_LIST(X) \\
${_games_rows}
#define PELLO_GAME_COUNT ${_games_count}
" @ONLY)
