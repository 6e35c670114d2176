#pragma once
// The app-wide build settings the player data depends on: the app's name, which forms the save
// file name, and the ten language codes a profile can speak. The hub publishes them as
// `Main::GameName` and `Main::Languages`; both come from here so there is one list.
#include <string>
#include <string_view>
#include <vector>

class BuildSettings {
 public:
  static constexpr std::string_view GameName = "Pello";
  // "es", "en", "de", "fr", "pt", "la", "ru", "it", "ko", "fa", in this order ("la" is
  // Latin-American Spanish).
  static const std::vector<std::string>& Languages();
  // Exact, case-sensitive match against Languages().
  static bool IsLanguage(std::string_view code);
  // What a profile speaks when nothing better is known.
  static constexpr std::string_view DefaultLanguage = "en";
};
