// The characters' exclamations: every character has at least two clips for
// every kind of moment, the wolf three wins, and every clip is gentle.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/assets/ClipCheck.h"

namespace {

const std::filesystem::path kVoices = std::filesystem::path(PELLO_GENERATED_ASSETS_DIR) / "Voices";
const std::vector<std::string> kCharacters = {"Pello", "Odrin", "Mina", "Bastel", "Wolf", "Gearbot", "Bear"};
const std::vector<std::string> kExpressions = {"win",  "lose", "good_action", "impact",  "bad_action",
                                               "hey",  "fear", "effort",      "derision"};

// Clips are numbered from 1 without gaps; counts how many there are.
int CountClips(const std::string& character, const std::string& expression) {
  int n = 0;
  while (std::filesystem::exists(kVoices / character / (expression + "_" + std::to_string(n + 1) + ".wav"))) ++n;
  return n;
}

TEST(CharacterVoices, EveryExpressionHasEnoughClips) {
  for (const auto& character : kCharacters) {
    for (const auto& expression : kExpressions) {
      const int needed = character == "Wolf" && expression == "win" ? 3 : 2;
      EXPECT_GE(CountClips(character, expression), needed) << character << "/" << expression;
    }
  }
}

TEST(CharacterVoices, EveryClipIsShortAndGentle) {
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kVoices)) {
    if (entry.path().extension() != ".wav") continue;
    EXPECT_EQ(pello::test::ClipCheck::Problem(entry.path(), pello::test::ClipCheck::kVoice), "");
    ++checked;
  }
  EXPECT_GT(checked, 0) << "no voice clips under " << kVoices;
}

}  // namespace
