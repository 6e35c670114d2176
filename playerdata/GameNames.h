#pragma once
// The names of the games in scene files ("GameName": "MARBLES"). Every file
// that reads or writes a field of this type must see them: a translation unit
// without them would instantiate the field's reader for numbers only, and the
// linker may keep that one for the whole program (Clang builds did).
#include "platform/core/Field.h"
#include "playerdata/GameData.h"

ENGINE_ENUM_NAMES(Profiles::GameData::Games, "AIRCRAFT_RACE", "MARBLES", "CIRCULAR_MAZE", "GEOMETRIC_SHAPES",
                  "SLINGSHOT", "SHOPPING", "DRAW_THE_WAY", "MARBLE_MACHINE", "PACMAN", "PENALTY", "CAMEL_RACE",
                  "SUBMARINE_RACE")
