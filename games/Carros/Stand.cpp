#include "games/Carros/Stand.h"

#include <algorithm>
#include <string>

#include "games/Carros/ItemPlace.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/random/Random.h"

ENGINE_REGISTER_COMPONENT(Carros::Stand)

namespace Carros {

void Stand::Fields(engine::FieldList& f) {
  f.Add("itemSprites", &Stand::itemSprites).Add("items", &Stand::items).Add("ItemSound", &Stand::ItemSound);
}

void Stand::SetupStand() {
  std::shuffle(itemSprites.begin(), itemSprites.end(), engine::Random::Engine());
  std::shuffle(items.begin(), items.end(), engine::Random::Engine());
  for (size_t i = 0; i < items.size() && i < itemSprites.size(); ++i)
    if (items[i]) {
      items[i]->Setup(itemSprites[i], this);
      // the wanted item (id 0) is the first place after the shuffle; the
      // places are named after their ids, so scripts and dumps can find it
      items[i]->id = static_cast<int>(i);
      items[i]->obj().name = "Item" + std::to_string(i);
    }
}

ItemPlace* Stand::Wanted() const {
  for (const auto& it : items)
    if (it && it->id == 0 && it->Shown()) return it.Get();
  return nullptr;
}

}  // namespace Carros
