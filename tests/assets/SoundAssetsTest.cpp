// The synthesised effects and music: every name in the parameter files has
// its file, levels stay in their bands and loops close without a click.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/assets/ClipCheck.h"
#include "tests/assets/WavClip.h"

namespace {

namespace fs = std::filesystem;
const fs::path kGenerated = PELLO_GENERATED_ASSETS_DIR;

nlohmann::json LoadParams(const std::string& file) {
  std::ifstream in(fs::path(PELLO_ASSETS_DIR) / "sounds" / file);
  return nlohmann::json::parse(in);
}

// A seamless loop runs from its last sample into its first no rougher than
// the clip runs on inside; a loop cut in the middle of a wave clicks there.
void ExpectSeamless(const fs::path& path) {
  pello::test::WavClip clip;
  std::string error;
  ASSERT_TRUE(clip.Load(path, error)) << error;
  EXPECT_LE(clip.SeamRoughness(), 6.0 * clip.MeanRoughness() + 0.001) << path << " clicks where it loops";
}

TEST(SynthesisedSounds, EveryEffectIsRenderedAndGentle) {
  const auto effects = LoadParams("effects.json").at("effects");
  ASSERT_FALSE(effects.empty());
  for (const auto& [name, params] : effects.items()) {
    const fs::path path = kGenerated / "Sounds" / (name + ".ogg");
    EXPECT_EQ(pello::test::ClipCheck::Problem(path, pello::test::ClipCheck::kEffect), "");
    if (params.value("loop", false)) ExpectSeamless(path);
  }
}

TEST(SynthesisedSounds, EveryMusicTrackIsRenderedAndLoopsCleanly) {
  const auto music = LoadParams("music.json").at("music");
  ASSERT_FALSE(music.empty());
  for (const auto& [name, params] : music.items()) {
    const fs::path path = kGenerated / "Music" / (name + ".ogg");
    EXPECT_EQ(pello::test::ClipCheck::Problem(path, pello::test::ClipCheck::kMusic), "");
    if (params.value("loop", true)) ExpectSeamless(path);
  }
}

}  // namespace
