#pragma once
// Draws a sprite (or a flat colour without one) over the element's
// rectangle, tinted by its colour. Preserve aspect fits the sprite inside the
// rectangle without stretching it; the filled type shows only a fraction of
// it, cut horizontally or vertically from one side (progress bars).
#include "platform/core/FieldRefs.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

class Image : public Graphic {
 public:
  Asset<Sprite> sprite;
  bool preserveAspect = false;
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // 0: from the left or the bottom, 1: from the right or the top
  float fillAmount = 1;
  static void Fields(FieldList& f);

  void SetSprite(std::shared_ptr<Sprite> s, const std::string& path = {}) { sprite = Asset<Sprite>(std::move(s), path); }
  // The drawn rectangle and its texture coordinates in the element's space.
  Rect DrawnRect(SDL_FRect& uv) const;
  void DrawUi(const UiContext& ctx) override;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::ImageType, "Simple", "Filled")
ENGINE_ENUM_NAMES(engine::FillMethod, "Horizontal", "Vertical")
