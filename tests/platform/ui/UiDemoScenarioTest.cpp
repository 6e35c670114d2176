/*
 * Runs the demo scene through a scripted session and checks what its dump says about the
 * interface. The script taps, drags the list and writes a screenshot and dumps; the checks go on
 * only if the run exited with 0. Element then finds an entry by its path, and the test reads
 * positions and texts from it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/Scenario.h"

namespace {

// Returns the first entry with this path, or null. The pointer leads into the dump, so the dump
// must outlive it.
const nlohmann::json* Element(const nlohmann::json& dump, const std::string& path) {
  for (const auto& e : dump["interface"])
    if (e["path"] == path) return &e;
  return nullptr;
}

TEST(UiDemoScenario, ScrollsByDragAndShowsTheLabelsOfEveryLanguage) {
  auto r = testing_support::RunScenario("ui_demo",
                                        "wait 5 frames\n"
                                        "dump {dir}/before.json\n"
                                        "tap object Canvas/TopBar/Back\n"
                                        "press 1110 540\n"
                                        "drag 1110 520\n"
                                        "drag 1110 420\n"
                                        "release 1110 420\n"
                                        "wait 2 frames\n"
                                        "screenshot {dir}/ui.png\n"
                                        "dump {dir}/after.json\n",
                                        {"--scene", "UiDemo"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(std::filesystem::exists(r.dir + "/ui.png"));
  const auto* content = Element(r.dump, "Canvas/Scroll/Viewport/Content");
  ASSERT_NE(content, nullptr);
  // The content went up with the drag (at least the 100 pixels dragged, inertia may add more).
  EXPECT_LT(content->at("screenRect")[1].get<float>(), 372 + 8 - 99);
  int labels = 0;
  for (const char* code : {"es", "en", "de", "fr", "pt", "la", "ru", "it", "ko", "fa"})
    if (const auto* e = Element(r.dump, std::string("Canvas/Languages/Row_") + code + "/Label"))
      labels += !e->at("text").get<std::string>().empty();
  EXPECT_EQ(labels, 10);
  const auto* back = Element(r.dump, "Canvas/TopBar/Back");
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->at("interactable").get<bool>());
  // Upper-left of a 16:9 view of half-height 3.75.
  EXPECT_LT(back->at("worldCenter")[0].get<float>(), -5.5f);
  EXPECT_GT(back->at("worldCenter")[1].get<float>(), 3);
}

}  // namespace
