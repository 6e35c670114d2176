#pragma once
// The fonts of the ten languages, opened from the Debian font packages by
// path (no fontconfig): Noto Sans for Latin and Cyrillic and Noto Sans Arabic
// for Persian (fonts-noto-core), NanumGothic for Korean (fonts-nanum). Arabic
// fonts are opened right to left, so HarfBuzz shapes Persian words joined and
// in reading order. Each script has a regular and a bold face; a missing bold
// face is drawn as synthetic bold.
#include <string>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;  // SDL_ttf's font, opened and closed in Fonts.cpp

namespace engine {

enum class TextScript { Latin, Cyrillic, Arabic, Hangul };

class Fonts {
 public:
  // Finds the font files; false with one error line per missing file naming
  // the package to install. Later calls return the first answer.
  static bool Init();
  static bool Ready() { return Init(); }
  // An open font of the script at a pixel size (cached); outline in pixels.
  static TTF_Font* Get(TextScript script, int pixelSize, int outline = 0, bool bold = false);
  // The script of a word: its first letter that is not Latin decides; Latin
  // for words without such a letter (digits, punctuation).
  static TextScript OfWord(const std::string& utf8);
  // The reading direction of a paragraph: right to left for a language code
  // "fa" or "ar", else by its first strong letter.
  static bool ParagraphRightToLeft(const std::string& utf8, const std::string& languageHint = {});
  static bool RightToLeft(TextScript s) { return s == TextScript::Arabic; }
  static std::string FileOf(TextScript s, bool bold = false);
  // Where the fonts are looked for first; a file missing there is searched
  // for by name below /usr/share/fonts.
  static const char* SearchRoot() { return "/usr/share/fonts"; }
  // Number of open font instances (sizes x scripts x outlines).
  static int OpenCount();
  // Closes every font (tests, shutdown).
  static void Shutdown();
};

}  // namespace engine
