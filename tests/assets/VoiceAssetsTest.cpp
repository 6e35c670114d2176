// The characters' exclamations: in every language every character has at least
// two clips for every kind of moment, the wolf three wins, and every clip is gentle.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/sound/ManagerSound.h"
#include "playerdata/BuildSettings.h"
#include "tests/assets/ClipCheck.h"

namespace {

const std::filesystem::path kVoices = std::filesystem::path(PELLO_GENERATED_ASSETS_DIR) / "Voices";
const std::vector<std::string> kCharacters = {"Pello", "Odrin", "Mina", "Bastel", "Wolf", "Gearbot", "Bear"};
const std::vector<std::string> kExpressions = {"win",  "lose", "good_action", "impact",  "bad_action",
                                               "hey",  "fear", "effort",      "derision"};

// English clips sit under the character, every other language's under its code.
std::filesystem::path Folder(const std::string& language, const std::string& character) {
  return language == "en" ? kVoices / character : kVoices / language / character;
}

// Clips are numbered from 1 without gaps; counts how many there are.
int CountClips(const std::filesystem::path& folder, const std::string& expression) {
  int n = 0;
  while (std::filesystem::exists(folder / (expression + "_" + std::to_string(n + 1) + ".ogg"))) ++n;
  return n;
}

TEST(CharacterVoices, EveryExpressionHasEnoughClipsInEveryLanguage) {
  for (const auto& language : BuildSettings::Languages())
    for (const auto& character : kCharacters) {
      for (const auto& expression : kExpressions) {
        const int needed = character == "Wolf" && expression == "win" ? 3 : 2;
        const int english = CountClips(Folder("en", character), expression);
        EXPECT_GE(CountClips(Folder(language, character), expression), needed)
            << language << "/" << character << "/" << expression;
        // Every clip a scene names in English has its counterpart.
        EXPECT_EQ(CountClips(Folder(language, character), expression), english)
            << language << "/" << character << "/" << expression;
      }
    }
}

// The path a scene names is turned into the profile's language, and only for voices.
TEST(CharacterVoices, AVoicePathFollowsTheLanguage) {
  EXPECT_EQ(ManagerSound::VoicePath("fa", "Voices/Mina/hey_1"), "Voices/fa/Mina/hey_1");
  EXPECT_EQ(ManagerSound::VoicePath("en", "Voices/Mina/hey_1"), "Voices/Mina/hey_1");
  EXPECT_EQ(ManagerSound::VoicePath("fa", "Sounds/button_press"), "Sounds/button_press");
}

TEST(CharacterVoices, EveryClipIsShortAndGentle) {
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kVoices)) {
    if (entry.path().extension() != ".ogg") continue;
    EXPECT_EQ(pello::test::ClipCheck::Problem(entry.path(), pello::test::ClipCheck::kVoice), "");
    ++checked;
  }
  EXPECT_GT(checked, 0) << "no voice clips under " << kVoices;
}

}  // namespace
