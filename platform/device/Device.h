#pragma once
// Services of the device: its language and culture, keeping the screen
// awake, vibration and quitting.
#include <string>

namespace engine {

class Device {
 public:
  // Two-letter language ("es") and culture name ("es-MX") from LC_ALL,
  // LC_MESSAGES or LANG; "C", "POSIX" or unset is English ("en", "en-US").
  static std::string Language();
  static std::string Culture();
  static void OverrideLanguage(const std::string& lang);
  static void OverrideCulture(const std::string& culture);
  // Parses a locale such as "es_MX.UTF-8" into "es" and "es-MX".
  static void ParseLocale(const std::string& locale, std::string& language, std::string& culture);

  static void KeepScreenAwake(bool awake);
  static bool ScreenKeptAwake();
  static void Vibrate(int milliseconds = 200);
  static int VibrationCount();  // for tests and the dump
  static void Quit();
  static bool QuitRequested();
  static void ResetQuit();
};

}  // namespace engine
