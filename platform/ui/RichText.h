#pragma once
// A text label that reads its text as rich text markup (<b>, <color>, <size>).
#include "platform/ui/Text.h"

namespace engine {

class RichText : public Text {
 public:
  RichText() { richText = true; }
  static void Fields(FieldList& f) { Text::Fields(f); }
};

}  // namespace engine
