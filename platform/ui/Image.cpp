/*
 * Draws a sprite or a flat colour into the element's rectangle. DrawUi gets the texture and its
 * coordinates first, then DrawnRect shrinks rectangle and coordinates together, so a partial fill
 * cuts the picture instead of squeezing it.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Draw2D.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/SdlConvert.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Image::Fields(FieldList& f) {
  Graphic::Fields(f);
  f.Add("sprite", &Image::sprite)
      .Add("preserveAspect", &Image::preserveAspect)
      .Add("imageType", &Image::imageType)
      .Add("fillMethod", &Image::fillMethod)
      .Add("fillOrigin", &Image::fillOrigin)
      .Add("fillAmount", &Image::fillAmount);
}

// uv is read and changed in place, and holds two corners: x, y are the left and top coordinates,
// w, h the right and bottom ones.
Rect Image::DrawnRect(SDL_FRect& uv) const {
  Rect r = rectTransform()->LocalRect();
  if (sprite && preserveAspect) {
    Vec2 s = sprite->Size();
    if (s.x > 0 && s.y > 0 && r.w > 0 && r.h > 0) {
      // A 200x100 sprite in a 100x100 rectangle gets k = min(0.5, 1) = 0.5 and is drawn 100x50,
      // centred.
      float k = std::min(r.w / s.x, r.h / s.y);
      Vec2 c = r.Center();
      r = {c.x - s.x * k / 2, c.y - s.y * k / 2, s.x * k, s.y * k};
    }
  }
  if (imageType == ImageType::Filled) {
    float a = Clamp01(fillAmount);
    if (fillMethod == FillMethod::Horizontal) {
      float du = uv.w - uv.x;
      if (fillOrigin == 0) uv.w = uv.x + du * a;
      else r.x += r.w * (1 - a), uv.x = uv.w - du * a;
      // Shrinks last, because the shift above needs the full width: 0.25 from the right of 200
      // moves x by 150 and leaves 50.
      r.w *= a;
    } else {
      float dv = uv.h - uv.y;  // texture v runs downwards
      if (fillOrigin == 0) uv.y = uv.h - dv * a;
      else r.y += r.h * (1 - a), uv.h = uv.y + dv * a;
      r.h *= a;
    }
  }
  return r;
}

void Image::DrawUi(const UiContext& ctx) {
  Affine m = ScreenMatrixFor(ctx);
  SDL_FRect uv{0, 0, 1, 1};
  SDL_Texture* tex = nullptr;
  if (sprite) {
    // Rasterise for the whole picture so that filling does not rasterise again.
    Rect full = rectTransform()->LocalRect();
    tex = sprite->Texture(ctx.renderer, full.w * std::hypot(m.a, m.b), full.h * std::hypot(m.c, m.d), uv);
    if (!tex) return;
  }
  Rect r = DrawnRect(uv);
  // A fill amount of zero ends here.
  if (r.w <= 0 || r.h <= 0) return;
  SDL_Color c = ToSdlColor(DrawColor());
  if (!tex && std::fabs(m.b) < 1e-5f && std::fabs(m.c) < 1e-5f) {
    // A plain unturned panel: a filled rectangle is far cheaper than two triangles in software.
    if (c.a == 0) return;
    Rect b = Draw2D::ScreenBounds(m, r);
    Draw2D::FillRect(ctx.renderer, {b.x, b.y, b.w, b.h}, c, SDL_BLENDMODE_BLEND);
    return;
  }
  Draw2D::Quad(ctx.renderer, tex, m, r, uv, c, SDL_BLENDMODE_BLEND);
}

ENGINE_REGISTER_COMPONENT(engine::Image)

}  // namespace engine
