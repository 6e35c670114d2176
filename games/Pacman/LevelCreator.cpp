/*
 * Builds the maze in a routine spread over frames, so the marbles appear in turn, row by row from
 * the lower bound. Build checks its references, loads the graph, gives the Controller the start
 * positions, then fills the floor. The Controller gets the marble list and its go-ahead once the
 * loop is over.
 */
#include "games/Pacman/LevelCreator.h"

#include "app/anim/CodeAnimation.h"
#include "games/Pacman/Controller.h"
#include "games/Pacman/Item.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/log/Log.h"
#include "platform/tilemap/GridPathService.h"
#include "platform/tilemap/TileMap.h"

ENGINE_REGISTER_COMPONENT(Pacman::LevelCreator)

namespace Pacman {

using engine::Cell;
using engine::Vec3;

void LevelCreator::Fields(engine::FieldList& f) {
  f.Add("_playerPos", &LevelCreator::_playerPos)
      .Add("_wolfPos", &LevelCreator::_wolfPos)
      .Add("_base", &LevelCreator::_base)
      .Add("_item", &LevelCreator::_item)
      .Add("GraphData", &LevelCreator::GraphData)
      .Add("Items", &LevelCreator::Items)
      .Add("Built", &LevelCreator::Built);
}

void LevelCreator::Start() { StartRoutine(Build()); }

engine::Routine LevelCreator::Build() {
  Controller* game = Controller::Instance.Get();
  engine::TileMap* map = _base.Get();
  if (!game || !map || !_playerPos || !_wolfPos || !_item) {
    engine::Log::Error(obj().name + ": the maze lacks its tile map, start markers or marble");
    co_return;
  }
  engine::GridPathService::Load(GraphData, map);
  // The markers are turned into cells and back, so they need only lie somewhere inside their cell.
  // The same two cells are left without a marble below.
  const Cell player = map->WorldToCell(_playerPos->Position2());
  const Cell wolf = map->WorldToCell(_wolfPos->Position2());
  game->SetPositions(map->CellToWorld(player), map->CellToWorld(wolf));
  Cell lo, hi;
  if (map->CellBounds(lo, hi))
    for (int y = lo.y; y <= hi.y; ++y)
      for (int x = lo.x; x <= hi.x; ++x) {
        const Cell c{x, y};
        if (!map->HasTile(c) || c == player || c == wolf) continue;
        engine::Object* o = _item->Instantiate(Vec3(map->CellToWorld(c), 0), &obj());
        o->name = "Marble" + std::to_string(Items.size() + 1);
        Item* it = o->GetComponent<Item>();
        if (!it) continue;
        o->SetLocalScale(Vec3(0, 0, 1));
        if (CodeAnimation::Instance)
          CodeAnimation::Instance->Animate(o, 0.3f, CodeAnimation::CurveType::OUT_BACK, 0, it->InitScale,
                                           it->InitScale);
        // 0.31 s just outlasts the 0.3 s pop-up, so Prepare switches the collider on at full size.
        it->StartRoutine(it->Prepare(0.31f));
        Items.emplace_back(it);
        co_await engine::Wait::NextFrame();
      }
  Built = true;
  // Looked up again, since many frames may have passed since the first lookup.
  if (Controller* g = Controller::Instance.Get()) {
    g->Items = Items;
    g->CanMove = true;
  }
}

}  // namespace Pacman
