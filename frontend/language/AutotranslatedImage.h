#pragma once
// Gives the interface image on its object (or its sprite renderer) the
// picture of the current profile's language on its first frame.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/render/Sprite.h"

class AutotranslatedImage : public engine::Component {
 public:
  struct Translation {
    std::string _language;
    engine::Asset<engine::Sprite> _sprite;
    static void Fields(engine::FieldList& f);
  };
  std::vector<Translation> _translations;
  static void Fields(engine::FieldList& f);

  void Start() override;
};
