/*
 * Turns a label's settings into pixels and draws them. Build makes a style in pixels, StyleAt
 * picks the font size for it, and Prepare hands the result to raster_ only when the inputs differ
 * from the last ones. Colours stay out of that comparison and are passed when DrawUi asks for the
 * texture, so tinting needs no new layout.
 */
#include "platform/ui/Text.h"

#include <SDL.h>

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Draw2D.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichMarkup.h"

namespace engine {

Text::Text() {
  raycastTarget = false;
  color = {0.2f, 0.2f, 0.2f, 1};
}

void Text::Fields(FieldList& f) {
  Graphic::Fields(f);
  f.Add("text", &Text::text)
      .Add("fontSize", &Text::fontSize)
      .Add("bold", &Text::bold)
      .Add("alignment", &Text::alignment)
      .Add("wrap", &Text::wrap)
      .Add("outlineWidth", &Text::outlineWidth)
      .Add("outlineColor", &Text::outlineColor)
      .Add("autoSize", &Text::autoSize)
      .Add("minFontSize", &Text::minFontSize)
      .Add("richText", &Text::richText)
      .Add("language", &Text::language);
}

namespace {
TextStyle Build(const Text& t, float size, float ppu, float rectW) {
  int px = std::max(1, static_cast<int>(std::lround(size * ppu)));
  TextStyle st;
  // Plain text becomes a single white run; the label's colour is applied later, through
  // raster_.Texture.
  if (t.richText) st.runs = RichMarkup::Parse(t.text, px, ppu, t.bold);
  else st.runs.push_back({t.text, px, t.bold, {1, 1, 1, 1}});
  // A requested outline keeps at least one pixel: 0.2 units at scale 1 rounds to 0 and is raised
  // to 1.
  st.outline = t.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(t.outlineWidth * ppu))) : 0;
  // Zero stands for no wrapping. The outline takes room on both sides: 200 units at scale 1.5 with
  // a 3 pixel outline leave 294.
  st.wrapWidth = t.wrap ? std::max(1, static_cast<int>(std::floor(rectW * ppu)) - 2 * st.outline) : 0;
  // TextAnchor lists three columns per row, so MiddleRight, value 5, gives 2.
  int col = static_cast<int>(t.alignment) % 3;
  st.align = col == 0 ? TextAlign::Left : col == 1 ? TextAlign::Center : TextAlign::Right;
  st.language = t.language;
  return st;
}
}  // namespace

float Text::CurrentScale() const {
  Canvas* c = rectTransform() ? rectTransform()->GetCanvas() : nullptr;
  return c ? c->ScaleFactor() : 1.f;
}

TextStyle Text::StyleAt(float ppu, float* shown) const {
  Rect r = rectTransform()->LocalRect();
  if (shown) *shown = fontSize;
  if (!autoSize) return Build(*this, fontSize, ppu, r.w);
  // The largest size that fits, in steps of a pixel or a sixteenth of the size.
  float size = fontSize;
  // With minFontSize above fontSize the floor is fontSize itself, and the loop ends after one
  // pass.
  float floor = std::min(minFontSize, fontSize);
  while (true) {
    TextStyle st = Build(*this, size, ppu, r.w);
    TextLayout l = TextLayout::Build(st);
    bool fits = (l.width + 2 * st.outline) <= r.w * ppu + 0.5f && (l.height + 2 * st.outline) <= r.h * ppu + 0.5f;
    if (shown) *shown = size;
    // At the floor the style is returned even if the text still overflows.
    if (fits || size <= floor) return st;
    // At scale 1, 36 steps to 33.75; below 16 the steps are one unit. Clamping to the floor makes
    // the loop end.
    size = std::max(floor, size - std::max(1.f / ppu, size / 16));
  }
}

Text::Inputs Text::CurrentInputs(float ppu) const {
  Vec2 sz = rectTransform()->Size();
  // Only what changes the layout: the height matters when sizing automatically.
  return {text,     language, fontSize, outlineWidth, minFontSize, ppu, wrap || autoSize ? sz.x : 0,
          autoSize ? sz.y : 0, bold, wrap, autoSize, richText, alignment};
}

void Text::Prepare(float ppu) {
  Inputs in = CurrentInputs(ppu);
  // prepared_ forces the first build, whatever last_ holds by default.
  if (prepared_ && in == last_) return;
  prepared_ = true;
  last_ = std::move(in);
  TextStyle st = StyleAt(ppu, &shownSize_);
  raster_.Update(st);
}

Vec2 Text::PreferredSize() const {
  float ppu = CurrentScale();
  TextLayout l = TextLayout::Build(StyleAt(ppu));
  int o = outlineWidth > 0 ? static_cast<int>(std::lround(outlineWidth * ppu)) : 0;
  return {(l.width + 2 * o) / ppu, (l.height + 2 * o) / ppu};
}

void Text::DrawUi(const UiContext& ctx) {
  if (text.empty()) return;
  float ppu = ctx.pixelsPerUnit;
  Prepare(ppu);
  Color oc = outlineColor;
  // The outline fades together with the label.
  oc.a *= DrawColor().a;
  SDL_Texture* tex = raster_.Texture(ctx.renderer, DrawColor(), oc);
  if (!tex) return;
  Rect r = rectTransform()->LocalRect();
  float tw = raster_.Width() / ppu, th = raster_.Height() / ppu;
  Vec2 k = AnchorFraction(alignment);
  // Shares out the spare space: 80 units of centred text in 200 start 60 in. Text larger than the
  // rectangle gives a negative offset and spills over.
  Rect box{r.x + (r.w - tw) * k.x, r.y + (r.h - th) * k.y, tw, th};
  Affine m = ScreenMatrixFor(ctx);
  Rect sb = Draw2D::ScreenBounds(m, box);
  // m.d is negative for an upright label, since canvas y runs up and pixel y down.
  bool oneToOne = std::fabs(m.b) < 1e-5f && std::fabs(m.c) < 1e-5f && m.a > 0 && m.d < 0 &&
                  std::fabs(sb.w - raster_.Width()) < 0.5f && std::fabs(sb.h - raster_.Height()) < 0.5f;
  if (oneToOne) {
    // Pixel for pixel on whole pixels: sharp glyphs and the cheapest copy.
    Draw2D::Copy(ctx.renderer, tex, static_cast<int>(std::lround(sb.x)), static_cast<int>(std::lround(sb.y)),
                 SDL_BLENDMODE_BLEND);
    return;
  }
  // White, because the texture already carries the colours.
  Draw2D::Quad(ctx.renderer, tex, m, box, {0, 0, 1, 1}, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND);
}

ENGINE_REGISTER_COMPONENT(engine::Text)

}  // namespace engine
