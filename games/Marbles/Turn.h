#pragma once
// One side of the duel in the turn list: its name, its points and the marbles
// it still has in play (a marble leaves the list when it scores).
#include <cstdint>
#include <vector>

#include "platform/core/Field.h"
#include "platform/core/Ref.h"

namespace Marbles {

class Marble;

// The name of a side in the turn list.
enum class Competitor : int32_t { Player = 0, Wolf = 1 };

}  // namespace Marbles

ENGINE_ENUM_NAMES(Marbles::Competitor, "Player", "Wolf")

namespace Marbles {

struct Turn {
  Competitor Name = Competitor::Player;
  int Points = 0;
  std::vector<engine::Ref<Marble>> Marbles;  // filled at set-up, in spawn order
  // Only the name is set with the scene; points and marbles are play state.
  static void Fields(engine::FieldList& f) { f.Add("Name", &Turn::Name).Add("Points", &Turn::Points); }
};

}  // namespace Marbles
