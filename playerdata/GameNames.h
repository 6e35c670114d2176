#pragma once
// The names of the games as scene and template files write them ("MARBLES").
// Every file that reads or writes a `Games` field includes this, so that one
// reading of the enumeration exists in the whole program: a file that lacked
// it would make its own, name-blind copy, and the linker may keep that one.
#include "platform/core/Field.h"
#include "playerdata/GameData.h"

ENGINE_ENUM_NAMES(Profiles::GameData::Games, "AIRCRAFT_RACE", "MARBLES", "CIRCULAR_MAZE", "GEOMETRIC_SHAPES",
                  "SLINGSHOT", "SHOPPING", "DRAW_THE_WAY", "MARBLE_MACHINE", "PACMAN", "PENALTY", "CAMEL_RACE",
                  "SUBMARINE_RACE")
