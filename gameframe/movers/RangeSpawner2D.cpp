/*
 * Scatters clones by trial and error: random points are drawn in the bounding box of the object's
 * collider and kept when they lie in the shape itself and no checker claims them. StartSpawn and
 * CustomSpawn share one bounded loop, while Relocate moves an existing object with the same kind
 * of draw. Without a collider, spawning returns an empty list.
 */
#include "gameframe/movers/RangeSpawner2D.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/random/Random.h"

ENGINE_REGISTER_COMPONENT(RangeSpawner2D)

void RangeSpawner2D::Fields(engine::FieldList& f) {
  f.Add("_maxIterations", &RangeSpawner2D::_maxIterations)
      .Add("_numberSpawns", &RangeSpawner2D::_numberSpawns)
      .Add("_objectsToSpawn", &RangeSpawner2D::_objectsToSpawn)
      .Add("_spawnParent", &RangeSpawner2D::_spawnParent)
      .Add("_spawnAtStart", &RangeSpawner2D::_spawnAtStart);
}

void RangeSpawner2D::Awake() {
  if (!_spawnParent) _spawnParent = object();
}

void RangeSpawner2D::Start() {
  _collider = GetComponent<engine::Collider>();
  if (!_collider) engine::Log::Error("RangeSpawner2D needs a 2D collider on " + obj().name + " to work");
  if (_spawnAtStart && _objectsToSpawn.empty()) engine::Log::Error("RangeSpawner2D needs an object to spawn to work");
  if (_spawnAtStart) StartSpawn();
}

std::vector<engine::Object*> RangeSpawner2D::StartSpawn() {
  std::vector<const engine::Template*> templates;
  for (auto& t : _objectsToSpawn)
    if (t.ptr) templates.push_back(t.ptr.get());
  return Spawn(templates, _numberSpawns);
}

std::vector<engine::Object*> RangeSpawner2D::CustomSpawn(const engine::Template* objectToSpawn, int count) {
  if (!objectToSpawn) return {};
  return Spawn({objectToSpawn}, count);
}

bool RangeSpawner2D::Attempt(engine::Vec2& point) {
  // Cleared before each draw, as a claim left by a checker on an earlier point would otherwise
  // reject this one too.
  Collides = false;
  const engine::Rect box = _collider->Bounds();
  // One draw after the other, y first: the order of a call's arguments is up
  // to the compiler, and a seed must lay out the same board in every build.
  const float y = engine::Random::Range(box.y, box.y + box.h);
  const float x = engine::Random::Range(box.x, box.x + box.w);
  const engine::Vec2 p(x, y);
  const engine::Vec2 closest = _collider->ClosestPoint(p);
  // Checkers answer by setting Collides on the spawner passed to them, so the flag is read only
  // after this call. They also run for points outside the shape.
  _collideChecker.Invoke(p, this);
  point = p;
  const bool inside = closest.x == p.x && closest.y == p.y;
  return inside && !Collides;
}

std::vector<engine::Object*> RangeSpawner2D::Spawn(const std::vector<const engine::Template*>& templates, int n) {
  std::vector<engine::Object*> out;
  if (!_collider || templates.empty()) return out;
  const int count = static_cast<int>(templates.size());
  // Rejected draws use up attempts as well, so a crowded area can yield fewer than n objects.
  for (int attempt = 0; attempt < _maxIterations && static_cast<int>(out.size()) < n; ++attempt) {
    engine::Vec2 p;
    const bool ok = Attempt(p);
    // The index moves on even when the point is rejected and carries over between calls. With
    // three templates, starting from -1, a rejected second attempt skips template 1 and the third
    // uses template 2.
    _objectsToSpawnIndex = (_objectsToSpawnIndex + 1) % count;
    if (!ok) continue;
    engine::Object* o = templates[static_cast<size_t>(_objectsToSpawnIndex)]->Instantiate(engine::Vec3(p.x, p.y, 0),
                                                                                        _spawnParent.Get());
    if (!o) continue;
    _instantiateEvent.Invoke(o);
    out.push_back(o);
  }
  return out;
}

engine::Vec3 RangeSpawner2D::FindRelocatePosition(engine::Object*) {
  if (!_collider) return engine::Vec3(0, 0, 0);
  engine::Vec2 p;
  while (!Attempt(p)) {
  }
  return engine::Vec3(p.x, p.y, 0);
}

void RangeSpawner2D::Relocate(engine::Object* obj) {
  if (!obj) return;
  const engine::Vec3 p = FindRelocatePosition(obj);
  // Only x and y change; the object keeps its own depth.
  obj->SetPosition(engine::Vec3(p.x, p.y, obj->Position().z));
}
