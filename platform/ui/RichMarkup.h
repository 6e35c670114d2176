#pragma once
// The markup of rich text labels: <b>bold</b>, <color=#RRGGBB>colour</color>
// (also #RRGGBBAA and the names white, black, red, green, blue, yellow,
// orange), <size=48>size in canvas units</size> or <size=150%>. Tags nest; a
// closing tag ends the innermost tag of its kind; anything that is not a known
// tag stays as text.
#include <string>
#include <vector>

#include "platform/render/TextLayout.h"

namespace engine {

class RichMarkup {
 public:
  // Runs of the text; sizes in pixels given the label's pixel size and the
  // pixels per canvas unit.
  static std::vector<TextRun> Parse(const std::string& markup, int basePixels, float pixelsPerUnit, bool baseBold = false);
  // The text without its tags.
  static std::string Strip(const std::string& markup);
};

}  // namespace engine
