#pragma once
// One maze: the floor tile map, the two start markers, the marble template and
// the serialized path graph. From its first frame it loads the graph, places
// the child's marble and the wolf on their start cells and pops up a marble on
// every other floor cell, one a frame; then the maze is ready to play.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Template.h"

namespace engine {
class TileMap;
}

namespace Pacman {

class Item;

class LevelCreator : public engine::Component {
 public:
  engine::Ref<engine::Object> _playerPos, _wolfPos;
  engine::Ref<engine::TileMap> _base;
  engine::Asset<engine::Template> _item;
  std::string GraphData;
  std::vector<engine::Ref<Item>> Items;
  bool Built = false;
  static void Fields(engine::FieldList& f);

  void Start() override;

 private:
  engine::Routine Build();
};

}  // namespace Pacman
