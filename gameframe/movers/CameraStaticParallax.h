#pragma once
// A strip of tiles that scrolls left or right and wraps at a fixed start
// line: a tile that has passed the line moves one whole strip length back.
// Tiles are the children with sprites, or every child at `_defaultWidth`
// when that is set; a layer without sprites copies its start line and
// length from `_baseReference`.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

namespace engine {
class SpriteRenderer;
}

class CameraStaticParallax : public engine::Component {
 public:
  enum class Direction : int32_t { LEFT = 0, RIGHT = 1 };
  struct SpriteWithSize {
    engine::Ref<engine::Object> Transform;
    float SizeX = 0;
  };
  Direction _direction = Direction::LEFT;
  float _speed = 1;
  bool _startOnCreate = true;
  engine::Ref<CameraStaticParallax> _baseReference;
  bool _disableAfterDissapear = false;
  float _defaultWidth = 0;
  std::vector<engine::Ref<engine::SpriteRenderer>> _parts;
  std::vector<SpriteWithSize> _partsNoSprRenderer;
  engine::Vec2 _vectorDirection{-1, 0};
  float StartPosX = 0, LayerWidth = 0;
  bool _isWorking = false;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Start() override;
  void Update() override;
  void StartParallax() { _isWorking = true; }
  void StopParallax() { _isWorking = false; }

 private:
  std::vector<SpriteWithSize> Tiles() const;
};

ENGINE_ENUM_NAMES(CameraStaticParallax::Direction, "LEFT", "RIGHT")
