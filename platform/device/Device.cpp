/*
 * Answers language and culture queries from overrides or the environment, and passes screen and
 * vibration requests to SDL. The state is shared by the whole process. Locale queries parse the
 * environment again on each call unless an override decides the answer. Quit only raises a flag,
 * which stays up until ResetQuit.
 */
#include "platform/device/Device.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>

#include "platform/log/Log.h"

namespace engine {
namespace {
std::string g_lang, g_culture;
bool g_awake = false, g_quit = false;
int g_vibrations = 0;
SDL_Haptic* g_haptic = nullptr;
bool g_hapticTried = false;

std::string EnvLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    // A variable set to an empty string counts as unset, so the next name is tried.
    if (v && *v) return v;
  }
  return "";
}
}  // namespace

void Device::ParseLocale(const std::string& locale, std::string& language, std::string& culture) {
  // Drops the encoding and modifier: "es_MX.UTF-8" becomes "es_MX".
  std::string l = locale.substr(0, locale.find_first_of(".@"));
  if (l.empty() || l == "C" || l == "POSIX") {
    language = "en";
    culture = "en-US";
    return;
  }
  std::string lang, region;
  size_t sep = l.find_first_of("_-");
  lang = l.substr(0, sep);
  if (sep != std::string::npos) region = l.substr(sep + 1);
  // The character functions are undefined for negative values, hence the cast to unsigned char.
  for (char& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  bool ok = lang.size() >= 2 && lang.size() <= 3;
  for (char c : lang) ok = ok && std::isalpha(static_cast<unsigned char>(c));
  for (char c : region) ok = ok && std::isalnum(static_cast<unsigned char>(c));
  if (!ok) {
    language = "en";
    culture = "en-US";
    return;
  }
  language = lang;
  culture = region.empty() ? lang : lang + "-" + region;
}

std::string Device::Language() {
  if (!g_lang.empty()) return g_lang;
  std::string lang, culture;
  ParseLocale(EnvLocale(), lang, culture);
  return lang;
}

std::string Device::Culture() {
  if (!g_culture.empty()) return g_culture;
  std::string lang, culture;
  ParseLocale(EnvLocale(), lang, culture);
  // A language override beats an environment culture of another language: "es" over "en_US" gives
  // "es", but over "es_MX" gives "es-MX".
  if (!g_lang.empty() && culture.rfind(g_lang, 0) != 0) return g_lang;
  return culture;
}

void Device::OverrideLanguage(const std::string& lang) { g_lang = lang; }
void Device::OverrideCulture(const std::string& culture) {
  g_culture = culture;
  // Without a language override the culture sets the language too, and is stored in parsed form:
  // "es_MX" gives "es" and "es-MX". An earlier language override is kept.
  if (g_lang.empty()) {
    std::string l, c;
    ParseLocale(culture, l, c);
    g_lang = l;
    g_culture = c;
  }
}

void Device::KeepScreenAwake(bool awake) {
  g_awake = awake;
  // The wish is recorded even when SDL video is not running, but SDL is not told then.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    if (awake) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
  }
}
bool Device::ScreenKeptAwake() { return g_awake; }

void Device::Vibrate(int ms) {
  ++g_vibrations;
  // The device is looked for once; after a failure, later calls go straight to the log.
  if (!g_hapticTried) {
    g_hapticTried = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
      g_haptic = SDL_HapticOpen(0);
      if (g_haptic && SDL_HapticRumbleInit(g_haptic) != 0) {
        SDL_HapticClose(g_haptic);
        g_haptic = nullptr;
      }
    }
  }
  if (g_haptic) SDL_HapticRumblePlay(g_haptic, 0.6f, static_cast<Uint32>(ms));
  else Log::Info("Vibrate " + std::to_string(ms) + " ms");
}
int Device::VibrationCount() { return g_vibrations; }

void Device::Quit() { g_quit = true; }
bool Device::QuitRequested() { return g_quit; }
void Device::ResetQuit() { g_quit = false; }

}  // namespace engine
