#include "platform/render/Fonts.h"

#include <filesystem>
#include <map>
#include <tuple>

#include "platform/log/Log.h"

namespace engine {
namespace {
struct State {
  bool tried = false, ready = false;
  std::string files[4];
  std::map<std::tuple<int, int, int>, TTF_Font*> open;
};
State& S() {
  static State s;
  return s;
}

std::string FindFont(const std::string& name) {
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (it->path().filename() == name) return it->path().string();
  }
  return {};
}

// Next code point of a UTF-8 string.
char32_t Next(const std::string& s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i++]);
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  char32_t cp = extra == 3 ? c & 7 : extra == 2 ? c & 15 : extra == 1 ? c & 31 : c;
  for (int k = 0; k < extra && i < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 63);
  return cp;
}
}  // namespace

bool Fonts::Init() {
  State& s = S();
  if (s.tried) return s.ready;
  s.tried = true;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("Text cannot start: ") + TTF_GetError());
    return false;
  }
  struct Need {
    TextScript script;
    const char* file;
    const char* package;
  };
  const Need needs[] = {{TextScript::Latin, "NotoSans-Regular.ttf", "fonts-noto-core"},
                        {TextScript::Cyrillic, "NotoSans-Regular.ttf", "fonts-noto-core"},
                        {TextScript::Arabic, "NotoSansArabic-Regular.ttf", "fonts-noto-core"},
                        {TextScript::Hangul, "NanumGothic.ttf", "fonts-nanum"}};
  s.ready = true;
  for (const Need& n : needs) {
    std::string f = FindFont(n.file);
    if (f.empty()) {
      Log::Error(std::string("Missing font ") + n.file + " under /usr/share/fonts: install the Debian package " +
                 n.package + " (scripts/install-deps.sh)");
      s.ready = false;
    }
    s.files[static_cast<int>(n.script)] = f;
  }
  return s.ready;
}

bool Fonts::Ready() { return Init(); }

std::string Fonts::FileOf(TextScript t) {
  Init();
  return S().files[static_cast<int>(t)];
}

TTF_Font* Fonts::Get(TextScript script, int px, int outline) {
  if (!Init()) return nullptr;
  auto key = std::make_tuple(static_cast<int>(script), px, outline);
  auto& open = S().open;
  if (auto it = open.find(key); it != open.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(S().files[static_cast<int>(script)].c_str(), px);
  if (!f) {
    Log::Error(std::string("Cannot open the font ") + FileOf(script) + ": " + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  if (outline > 0) TTF_SetFontOutline(f, outline);
  static const char* scriptNames[] = {"Latn", "Cyrl", "Arab", "Hang"};
  TTF_SetFontScriptName(f, scriptNames[static_cast<int>(script)]);
  if (TTF_SetFontDirection(f, RightToLeft(script) ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR) != 0)
    Log::Warning("This SDL_ttf has no text shaping: right-to-left text will read wrongly");
  open[key] = f;
  return f;
}

TextScript Fonts::Detect(const std::string& text, const std::string& lang) {
  std::string l = lang.substr(0, 2);
  if (l == "fa" || l == "ar") return TextScript::Arabic;
  if (l == "ko") return TextScript::Hangul;
  if (l == "ru") return TextScript::Cyrillic;
  if (!l.empty()) return TextScript::Latin;
  for (size_t i = 0; i < text.size();) {
    char32_t c = Next(text, i);
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFEFF)) return TextScript::Arabic;
    if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F))
      return TextScript::Hangul;
    if (c >= 0x0400 && c <= 0x04FF) return TextScript::Cyrillic;
  }
  return TextScript::Latin;
}

void Fonts::Shutdown() {
  for (auto& [k, f] : S().open) TTF_CloseFont(f);
  S().open.clear();
}

}  // namespace engine
