// The narration table and the clips rendered from it: every clip is spoken in
// every language the app offers, and every rendered file is sound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/assets/ClipCheck.h"

namespace {

const std::vector<std::string> kLanguages = {"es", "en", "de", "fr", "pt", "la", "ru", "it", "ko", "fa"};
const std::filesystem::path kNarrations = std::filesystem::path(PELLO_GENERATED_ASSETS_DIR) / "Narrations";

struct Row {
  int line;
  std::string clip, lang, text;
};

std::vector<Row> ReadTable() {
  std::ifstream in(std::filesystem::path(PELLO_ASSETS_DIR) / "narration" / "narrations.tsv");
  std::vector<Row> rows;
  std::string line;
  std::getline(in, line);  // header
  for (int n = 2; std::getline(in, line); ++n) {
    if (line.empty()) continue;
    std::istringstream fields(line);
    Row r{n, {}, {}, {}};
    std::getline(fields, r.clip, '\t');
    std::getline(fields, r.lang, '\t');
    std::getline(fields, r.text);
    rows.push_back(r);
  }
  return rows;
}

TEST(NarrationTable, EveryClipIsSpokenOnceInEveryLanguage) {
  const auto rows = ReadTable();
  ASSERT_GT(rows.size(), 0u) << "narration table missing or empty";
  std::map<std::string, std::multiset<std::string>> langsByClip;
  for (const Row& r : rows) {
    EXPECT_FALSE(r.text.empty()) << "line " << r.line << ": " << r.clip << "/" << r.lang << " has no text";
    langsByClip[r.clip].insert(r.lang);
  }
  const std::multiset<std::string> all(kLanguages.begin(), kLanguages.end());
  for (const auto& [clip, langs] : langsByClip) {
    EXPECT_EQ(langs, all) << clip << " is not spoken exactly once in each of the ten languages";
  }
}

TEST(NarrationClips, EveryRowIsRenderedAndGentle) {
  for (const Row& r : ReadTable()) {
    const auto problem = pello::test::ClipCheck::Problem(kNarrations / r.lang / (r.clip + ".ogg"),
                                                         pello::test::ClipCheck::kSpeech);
    EXPECT_EQ(problem, "") << "line " << r.line;
  }
}

}  // namespace

// Scenes and templates name narration clips by path ("Narrations/en/praise_1");
// the sound manager plays the clip of that name in the profile's language, so
// every named clip must exist in every language.
TEST(NarrationClips, EveryClipTheScenesNameExistsInEveryLanguage) {
  const std::regex named(R"(Narrations/([A-Za-z-]+)/([A-Za-z0-9_]+))");
  std::map<std::string, std::string> wanted;  // clip -> first file naming it
  for (const char* folder : {"scenes", "templates"}) {
    const auto root = std::filesystem::path(PELLO_ASSETS_DIR) / folder;
    if (!std::filesystem::exists(root)) continue;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
      if (e.path().extension() != ".json") continue;
      std::ifstream in(e.path());
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      for (auto it = std::sregex_iterator(text.begin(), text.end(), named); it != std::sregex_iterator(); ++it)
        wanted.emplace((*it)[2].str(), e.path().filename().string());
    }
  }
  ASSERT_FALSE(wanted.empty()) << "no scene names a narration";
  for (const auto& [clip, file] : wanted)
    for (const std::string& lang : kLanguages)
      EXPECT_TRUE(std::filesystem::exists(kNarrations / lang / (clip + ".ogg")))
          << file << " names " << clip << ", which is missing in " << lang;
}
