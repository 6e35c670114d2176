/*
 * Keeps the language codes in one list, built on the first call, and searches it from front to
 * back for a match.
 */
#include "playerdata/BuildSettings.h"

#include <algorithm>

const std::vector<std::string>& BuildSettings::Languages() {
  static const std::vector<std::string> codes = {"es", "en", "de", "fr", "pt", "la", "ru", "it", "ko", "fa"};
  return codes;
}

bool BuildSettings::IsLanguage(std::string_view code) {
  const auto& all = Languages();
  return std::find(all.begin(), all.end(), code) != all.end();
}
