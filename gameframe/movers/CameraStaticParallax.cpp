/*
 * Scrolls a strip of child tiles and recycles each one that crosses the start line. Awake gathers
 * the tiles and measures the start line and strip length, Start may replace both with those of a
 * reference layer, and Update moves the tiles while _isWorking is set.
 */
#include "gameframe/movers/CameraStaticParallax.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(CameraStaticParallax)

void CameraStaticParallax::Fields(engine::FieldList& f) {
  f.Add("_direction", &CameraStaticParallax::_direction)
      .Add("_speed", &CameraStaticParallax::_speed)
      .Add("_startOnCreate", &CameraStaticParallax::_startOnCreate)
      .Add("_baseReference", &CameraStaticParallax::_baseReference)
      .Add("_disableAfterDissapear", &CameraStaticParallax::_disableAfterDissapear)
      .Add("_defaultWidth", &CameraStaticParallax::_defaultWidth);
}

void CameraStaticParallax::Awake() {
  _vectorDirection = _direction == Direction::LEFT ? engine::Vec2(-1, 0) : engine::Vec2(1, 0);
  _defaultWidth = std::fabs(_defaultWidth);
  _parts.clear();
  _partsNoSprRenderer.clear();
  for (engine::Object* c : obj().Children()) {
    if (_defaultWidth != 0) {
      _partsNoSprRenderer.push_back({c, _defaultWidth});
    } else if (auto* sr = c->GetComponent<engine::SpriteRenderer>()) {
      _parts.emplace_back(sr);
    }
  }
  const auto tiles = Tiles();
  if (!_baseReference && !tiles.empty()) {
    // The start line is the left edge of the first child. Three tiles 10 wide with the first at x
    // = 0 give a line at -5 and a length of 30.
    StartPosX = tiles.front().Transform->LocalPosition().x - tiles.front().SizeX / 2;
    LayerWidth = 0;
    for (auto& t : tiles) LayerWidth += t.SizeX;
  }
  _isWorking = _startOnCreate;
}

// Sprite widths are measured anew on each call, so they follow the tile's current scale, while
// LayerWidth keeps the value it was given at startup.
std::vector<CameraStaticParallax::SpriteWithSize> CameraStaticParallax::Tiles() const {
  if (_defaultWidth != 0) return _partsNoSprRenderer;
  std::vector<SpriteWithSize> out;
  for (auto& sr : _parts)
    if (sr) out.push_back({sr->object(), sr->LocalRect().w * std::fabs(sr->obj().LocalScale().x)});
  return out;
}

void CameraStaticParallax::Start() {
  // Copied here rather than in Awake because the reference works out its own values in its Awake.
  if (_baseReference) {
    StartPosX = _baseReference->StartPosX;
    LayerWidth = _baseReference->LayerWidth;
  }
}

void CameraStaticParallax::Update() {
  if (!_isWorking) return;
  const auto tiles = Tiles();
  if (tiles.empty()) return;
  // The first tile's width stands for every tile, so the wrap test expects tiles of equal width.
  const float w = tiles.front().SizeX;
  const float step = _speed * engine::Time::DeltaTime();
  for (auto& t : tiles) {
    engine::Object* o = t.Transform.Get();
    if (!o) continue;
    engine::Vec3 p = o->LocalPosition();
    p.x += _vectorDirection.x * step;
    p.y += _vectorDirection.y * step;
    bool wrapped = false;
    if (_direction == Direction::RIGHT && StartPosX <= p.x - w / 2) {
      p.x -= LayerWidth;
      wrapped = true;
    } else if (_direction == Direction::LEFT && StartPosX >= p.x + w / 2) {
      p.x += LayerWidth;
      wrapped = true;
    }
    o->SetLocalPosition(p);
    if (wrapped && _disableAfterDissapear) o->SetActive(false);
  }
}
