#pragma once
// A market stand template: its goods (pictures) and item places. Set up, it
// shuffles both and gives each place a picture; the place that ends up
// first holds the wanted item.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/render/Sprite.h"

namespace Carros {

class ItemPlace;

class Stand : public engine::Component {
 public:
  std::vector<engine::Asset<engine::Sprite>> itemSprites;
  std::vector<engine::Ref<ItemPlace>> items;
  engine::Asset<engine::AudioClip> ItemSound;
  static void Fields(engine::FieldList& f);

  void SetupStand();
  ItemPlace* Wanted() const;
};

}  // namespace Carros
