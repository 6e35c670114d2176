#pragma once
// Defines an area that masked renderers are drawn inside or outside of: the
// pixels of its sprite whose alpha is above the cut-off (0..1, may change every
// frame), or a plain rectangle of `size` when it has no sprite. A mask cuts
// only the masked renderers of its own group: those whose `maskGroup` names
// its `group`. Both default to "", so without groups every enabled mask cuts
// every masked renderer.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/render/Sprite.h"

namespace engine {

class FieldList;

class SpriteMask : public Component {
 public:
  Asset<Sprite> sprite;
  Vec2 size{1, 1};  // world units, used without a sprite; centred on the object
  float alphaCutoff = 0.2f;
  std::string group;  // the mask group; renderers with this maskGroup obey it
  static void Fields(FieldList& f);

  // The masked area in the object's space (before the cut-off).
  Rect LocalRect() const;
  // A rectangle with nothing cut out of it: combined through a clip rectangle.
  bool IsSolidRect() const;
  // Covers nothing at all (cut-off 1 or more, zero size).
  bool IsEmpty() const;
  // Does the masked area hold this point of the object's space?
  bool CoversLocal(Vec2 local) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
