#pragma once
// A text label: font size in canvas units, colour, alignment of the text in
// its rectangle, wrapping at the rectangle's width, an outline, optional
// automatic sizing (the largest size from fontSize down to minFontSize that
// fits the rectangle) and rich text markup (see RichMarkup). The font and the
// reading direction follow the words (Persian right to left, Hangul with
// NanumGothic); `language` can force the direction of a paragraph.
// The pixels are made at the screen's resolution once and kept until the
// text, its look, its rectangle's width or the canvas scale changes; moving,
// scaling, tinting or turning the label reuses them.
#include <string>

#include "platform/render/TextRaster.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  Text();
  std::string text;
  float fontSize = 36;  // canvas units
  bool bold = false;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  float outlineWidth = 0;  // canvas units
  Color outlineColor{0, 0, 0, 1};
  bool autoSize = false;
  float minFontSize = 12;
  bool richText = false;
  std::string language;
  static void Fields(FieldList& f);

  void SetText(const std::string& t) { text = t; }
  // The style the label draws with at a scale of pixels per canvas unit.
  TextStyle StyleAt(float pixelsPerUnit, float* shownSize = nullptr) const;
  // Size the text takes (canvas units) when laid out in its rectangle.
  Vec2 PreferredSize() const;
  // The font size after automatic sizing, canvas units (fontSize without it).
  float ShownFontSize() const { return shownSize_; }
  const TextRaster& Raster() const { return raster_; }
  // Brings the pixels up to date for a scale (done by drawing).
  void Prepare(float pixelsPerUnit);

  void DrawUi(const UiContext& ctx) override;

 private:
  float CurrentScale() const;
  // Everything the pixels depend on; unchanged inputs skip even the style.
  struct Inputs {
    std::string text, language;
    float fontSize, outlineWidth, minFontSize, ppu, w, h;
    bool bold, wrap, autoSize, richText;
    TextAnchor alignment;
    bool operator==(const Inputs&) const = default;
  };
  Inputs CurrentInputs(float ppu) const;
  Inputs last_{};
  bool prepared_ = false;
  TextRaster raster_;
  float shownSize_ = 36;
};

}  // namespace engine
