#pragma once
// Scatters objects at random free points of an area: the 2D collider on the
// same object. Checkers may take a point (they set Collides); every accepted
// point gets a clone of the next template, put under `_spawnParent`.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/FieldRefs.h"
#include "platform/scene/Template.h"

namespace engine {
class Collider;
}

class RangeSpawner2D : public engine::Component {
 public:
  int _maxIterations = 1000;
  engine::Ref<engine::Collider> _collider;
  int _numberSpawns = 10;
  std::vector<engine::Asset<engine::Template>> _objectsToSpawn;
  engine::Ref<engine::Object> _spawnParent;
  bool _spawnAtStart = true;
  engine::Event<engine::Vec2, RangeSpawner2D*> _collideChecker;
  engine::Event<engine::Object*> _instantiateEvent;
  bool Collides = false;
  int _objectsToSpawnIndex = -1;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Start() override;

  std::vector<engine::Object*> StartSpawn();
  std::vector<engine::Object*> CustomSpawn(const engine::Template* objectToSpawn, int count = 1);
  // Moves `obj` to a new free point; the area must have one.
  void Relocate(engine::Object* obj);
  engine::Vec3 FindRelocatePosition(engine::Object* obj);

 private:
  std::vector<engine::Object*> Spawn(const std::vector<const engine::Template*>& templates, int n);
  // One draw: true with the point when it lies in the area and no checker took it.
  bool Attempt(engine::Vec2& point);
};
