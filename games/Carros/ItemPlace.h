#pragma once
// One item on a stand: the picture the stand gave it and a touch box as wide
// as the picture. A press goes to the controller.
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace Carros {

class Controller;
class Stand;

class ItemPlace : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> itemSprite;
  int id = 0;
  engine::Ref<Stand> Stand_;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnPointerDown(const engine::PointerEvent& e) override;
  void Setup(const engine::Asset<engine::Sprite>& s, Carros::Stand* stand);
  // A short wobble of the wrong item.
  void AnimationWrong();
  bool Shown() const;
};

}  // namespace Carros
