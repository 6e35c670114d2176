/*
 * Finds font files, opens them on demand and classifies text by script. Init runs once and fills
 * the file table; Get calls it, then serves fonts from a cache that owns them. OfWord and
 * ParagraphRightToLeft need no fonts: they decode UTF-8 with Next and stop at the first letter
 * they recognise. The tables, the file list and the casts all rely on the order of TextScript, so
 * a new script has to be added to each in the same place.
 */
#include "platform/render/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <tuple>

#include "platform/log/Log.h"

namespace engine {
namespace {

struct Face {
  const char* regular;
  const char* bold;
  const char* folder;  // Debian's place for the package's files
  const char* package;
};
// Indexed by TextScript.
const Face kFaces[] = {
    {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "/usr/share/fonts/truetype/noto/", "fonts-noto-core"},
    {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "/usr/share/fonts/truetype/noto/", "fonts-noto-core"},
    {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", "/usr/share/fonts/truetype/noto/", "fonts-noto-core"},
    {"NanumGothic.ttf", "NanumGothicBold.ttf", "/usr/share/fonts/truetype/nanum/", "fonts-nanum"},
};
// Script tags in TextScript order, handed to SDL_ttf for text shaping.
const char* kScriptTags[] = {"Latn", "Cyrl", "Arab", "Hang"};

// Process-wide state behind S(). `tried` records that Init has run, `ready` that it succeeded, so
// a failed search is not repeated.
struct State {
  bool tried = false, ready = false;
  std::string files[4][2];  // [script][bold]
  // Keyed by script, pixel size, outline and requested boldness.
  std::map<std::tuple<int, int, int, bool>, TTF_Font*> open;
  // Fonts stay open for the whole run; they are closed when the program ends.
  ~State() {
    // If SDL_ttf has already been shut down, its fonts can no longer be closed, so nothing is
    // touched.
    if (!TTF_WasInit()) return;
    for (auto& [key, font] : open) TTF_CloseFont(font);
    TTF_Quit();
  }
};
State& S() {
  static State s;
  return s;
}

// Tries the expected folder first and walks the whole search root only when that fails. A file
// system error ends the walk instead of throwing; an empty string means not found.
std::string Locate(const char* folder, const std::string& name) {
  std::error_code ec;
  std::filesystem::path direct = std::filesystem::path(folder) / name;
  if (std::filesystem::is_regular_file(direct, ec)) return direct.string();
  for (auto it = std::filesystem::recursive_directory_iterator(Fonts::SearchRoot(), ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->path().filename() == name) return it->path().string();
  return {};
}

// Next code point of a UTF-8 string.
char32_t Next(const std::string& s, size_t& i) {
  // Needs i < s.size() and moves i past the bytes it reads. The lead byte gives the number of
  // continuation bytes, each adding six bits: C3 A9 becomes (3 << 6) | 41 = 233, U+00E9. A
  // sequence cut off by the end of the string stops there.
  unsigned char c = static_cast<unsigned char>(s[i++]);
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  char32_t cp = extra == 3 ? c & 7 : extra == 2 ? c & 15 : extra == 1 ? c & 31 : c;
  for (int k = 0; k < extra && i < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 63);
  return cp;
}

bool IsArabic(char32_t c) { return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFEFF); }
bool IsHangul(char32_t c) {
  return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}
bool IsCyrillic(char32_t c) { return c >= 0x0400 && c <= 0x04FF; }
bool IsLatinLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F); }
}  // namespace

// The loop goes on after a missing file so that every missing regular face is logged. One of them
// makes the whole class unready; a missing bold face does not, since Get can synthesise it.
bool Fonts::Init() {
  State& s = S();
  if (s.tried) return s.ready;
  s.tried = true;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("Text cannot start: ") + TTF_GetError());
    return false;
  }
  s.ready = true;
  for (int i = 0; i < 4; ++i) {
    const Face& f = kFaces[i];
    s.files[i][0] = Locate(f.folder, f.regular);
    s.files[i][1] = Locate(f.folder, f.bold);
    if (s.files[i][0].empty()) {
      Log::Error(std::string("Missing font ") + f.folder + f.regular + ": install the Debian package " + f.package +
                 " (scripts/install-deps.sh)");
      s.ready = false;
    }
  }
  return s.ready;
}

std::string Fonts::FileOf(TextScript t, bool bold) {
  Init();
  const auto& f = S().files[static_cast<int>(t)];
  return bold && !f[1].empty() ? f[1] : f[0];
}

TTF_Font* Fonts::Get(TextScript script, int px, int outline, bool bold) {
  if (!Init() || px <= 0) return nullptr;
  // The key holds the requested boldness, not the file used, so a regular file with synthetic bold
  // never shares an entry with the plain face.
  auto key = std::make_tuple(static_cast<int>(script), px, outline, bold);
  auto& open = S().open;
  if (auto it = open.find(key); it != open.end()) return it->second;
  const auto& files = S().files[static_cast<int>(script)];
  bool boldFile = bold && !files[1].empty();
  TTF_Font* f = TTF_OpenFont((boldFile ? files[1] : files[0]).c_str(), px);
  if (!f) {
    Log::Error(std::string("Cannot open the font ") + FileOf(script, bold) + ": " + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  if (bold && !boldFile) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  if (outline > 0) TTF_SetFontOutline(f, outline);
  TTF_SetFontScriptName(f, kScriptTags[static_cast<int>(script)]);
  if (TTF_SetFontDirection(f, RightToLeft(script) ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR) != 0) {
    static bool warned = false;
    if (!warned) Log::Warning("This SDL_ttf has no text shaping: right-to-left text will read wrongly");
    warned = true;
  }
  // Only fonts that opened are stored; a failed open is tried and logged again on the next
  // request. The cache keeps ownership, so callers must not close the result.
  open[key] = f;
  return f;
}

// Digits and punctuation are skipped and the first recognised letter decides, a Latin one
// included: "12" followed by a Cyrillic letter gives Cyrillic, "a" followed by one gives Latin.
TextScript Fonts::OfWord(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    char32_t c = Next(text, i);
    if (IsArabic(c)) return TextScript::Arabic;
    if (IsHangul(c)) return TextScript::Hangul;
    if (IsCyrillic(c)) return TextScript::Cyrillic;
    if (IsLatinLetter(c)) return TextScript::Latin;
  }
  return TextScript::Latin;
}

bool Fonts::ParagraphRightToLeft(const std::string& text, const std::string& hint) {
  // Two characters are enough to match regional codes such as "ar-EG".
  std::string l = hint.substr(0, 2);
  if (l == "fa" || l == "ar") return true;
  for (size_t i = 0; i < text.size();) {
    char32_t c = Next(text, i);
    if (IsArabic(c)) return true;
    if (IsHangul(c) || IsCyrillic(c) || IsLatinLetter(c)) return false;
  }
  return false;
}

int Fonts::OpenCount() { return static_cast<int>(S().open.size()); }

// Pointers handed out by Get are invalid afterwards. The file table and SDL_ttf itself stay, so a
// later Get opens fonts afresh; clearing the map keeps closed fonts from being returned or closed
// twice.
void Fonts::Shutdown() {
  for (auto& [k, f] : S().open) TTF_CloseFont(f);
  S().open.clear();
}

}  // namespace engine
