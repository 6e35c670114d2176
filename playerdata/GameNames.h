#pragma once
// The names `Games` values have in scene files and dumps. Every header whose
// component has a `Games` field includes this, so that all translation units
// read and write the field by name (one that did not see the names would
// instantiate the numeric reader, and the linker may keep that one).
#include "platform/core/Field.h"
#include "playerdata/GameData.h"

ENGINE_ENUM_NAMES(Profiles::GameData::Games, "AIRCRAFT_RACE", "MARBLES", "CIRCULAR_MAZE", "GEOMETRIC_SHAPES",
                  "SLINGSHOT", "SHOPPING", "DRAW_THE_WAY", "MARBLE_MACHINE", "PACMAN", "PENALTY", "CAMEL_RACE",
                  "SUBMARINE_RACE")
