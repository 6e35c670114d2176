#pragma once
// Places the words of a text: runs of one look (size, bold, colour) split into
// words, words measured with their script's font (shaped by HarfBuzz), lines
// broken at a wrap width, words of the other reading direction kept in their
// own order inside a line, lines aligned among themselves. Pixels throughout,
// y downwards from the top of the first line.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Fonts.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// A stretch of text in one look.
struct TextRun {
  std::string text;
  int pixelSize = 32;
  bool bold = false;
  Color color{1, 1, 1, 1};  // multiplied by the label's colour when drawn
  bool operator==(const TextRun&) const = default;
};

struct TextStyle {
  std::vector<TextRun> runs;
  int outline = 0;    // pixels around every glyph, 0 = none
  int wrapWidth = 0;  // pixels; 0 breaks lines only at '\n'
  TextAlign align = TextAlign::Center;  // of the lines among themselves
  std::string language;                 // reading direction hint ("fa")
  bool operator==(const TextStyle&) const = default;

  static TextStyle Plain(std::string text, int pixelSize, const std::string& language = {}) {
    TextStyle s;
    s.runs.push_back({std::move(text), pixelSize, false, {1, 1, 1, 1}});
    s.language = language;
    return s;
  }
};

struct PlacedWord {
  int run = 0;
  std::string text;
  TextScript script = TextScript::Latin;
  int x = 0, y = 0, w = 0, h = 0;  // the word's box: x from the left, y from the top
  int line = 0;
  int index = 0;  // place in reading order
};

class TextLayout {
 public:
  static TextLayout Build(const TextStyle& style);
  int width = 0, height = 0;  // of all lines, without the outline
  int lines = 0;
  bool rightToLeft = false;
  // In reading order.
  std::vector<PlacedWord> words;
};

}  // namespace engine
