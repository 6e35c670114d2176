#pragma once
// The fonts of the ten languages, found under /usr/share/fonts at start:
// Noto Sans (Latin, Cyrillic) from fonts-noto-core, Noto Sans Arabic for
// Persian (shaped right to left by HarfBuzz) and NanumGothic (fonts-nanum) for
// Korean. The script of a text picks the font and direction; a language code
// ("fa", "ko", ...) can decide instead.
#include <SDL_ttf.h>

#include <string>

namespace engine {

enum class TextScript { Latin, Cyrillic, Arabic, Hangul };

class Fonts {
 public:
  // Finds the font files; false with an error line naming the missing package.
  static bool Init();
  static bool Ready();
  // Open font of the script at a pixel size (cached); outline in pixels.
  static TTF_Font* Get(TextScript script, int pixelSize, int outline = 0);
  // The script of a text: the language hint when it names one, else the
  // first letter that is not Latin, else Latin.
  static TextScript Detect(const std::string& utf8, const std::string& languageHint = {});
  static bool RightToLeft(TextScript s) { return s == TextScript::Arabic; }
  static std::string FileOf(TextScript s);
  // Closes every font (tests, shutdown).
  static void Shutdown();
};

}  // namespace engine
