/*
 * Checks the parser that turns tagged text into runs, each with its own text, pixel size, weight
 * and colour. A table gives the markup and the runs expected from it; the loop compares them field
 * by field, with a tolerance for colours. Strip is checked once for the plain text it leaves.
 */
#include <gtest/gtest.h>

#include "platform/ui/RichMarkup.h"

namespace engine {
namespace {

struct Run {
  std::string text;
  int px;
  bool bold;
  Color color;
};

struct MarkupCase {
  const char* markup;
  std::vector<Run> runs;
};

const Color W{1, 1, 1, 1};

// A number in a size tag is in canvas units and is multiplied by 2, so 30 gives 60 pixels, while a
// percentage works on the base, so 150% of 20 gives 30. The fourth pair of hex digits is alpha: 80
// is 128 / 255.
TEST(RichMarkupTest, TagsBecomeRunsOfBoldColourAndSize) {
  // Base: 20 pixels, 2 pixels per canvas unit.
  const MarkupCase cases[] = {
      {"plain", {{"plain", 20, false, W}}},
      {"a <b>bold</b> word", {{"a ", 20, false, W}, {"bold", 20, true, W}, {" word", 20, false, W}}},
      {"<color=#FF0000>red</color>", {{"red", 20, false, {1, 0, 0, 1}}}},
      {"<color=#00FF0080>half</color>", {{"half", 20, false, {0, 1, 0, 128 / 255.f}}}},
      {"<color=yellow>sun</color>", {{"sun", 20, false, {1, 1, 0, 1}}}},
      {"<size=30>big</size>", {{"big", 60, false, W}}},
      {"<size=150%>big</size>", {{"big", 30, false, W}}},
      // Nesting: the innermost colour wins and the outer one comes back.
      {"<color=red>r<color=blue>b</color>r</color>",
       {{"r", 20, false, {1, 0, 0, 1}}, {"b", 20, false, {0, 0, 1, 1}}, {"r", 20, false, {1, 0, 0, 1}}}},
      {"<b><size=20>B</size></b>", {{"B", 40, true, W}}},
      // What is not a known tag stays text; a stray closing tag too.
      {"1 < 2 and <i>x</i>", {{"1 < 2 and <i>x</i>", 20, false, W}}},
      {"a</b>", {{"a</b>", 20, false, W}}},
      {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", 20, false, W}}},
      {"<size=abc>x", {{"<size=abc>x", 20, false, W}}},
      // An unclosed tag runs to the end.
      {"<b>to the end", {{"to the end", 20, true, W}}},
      {"", {}},
  };
  for (const auto& c : cases) {
    auto runs = RichMarkup::Parse(c.markup, 20, 2);
    // The loop indexes both lists by one counter, so a different count has to stop the test here.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.markup;
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text) << c.markup;
      EXPECT_EQ(runs[i].pixelSize, c.runs[i].px) << c.markup;
      EXPECT_EQ(runs[i].bold, c.runs[i].bold) << c.markup;
      EXPECT_NEAR(runs[i].color.r, c.runs[i].color.r, 1e-3f) << c.markup;
      EXPECT_NEAR(runs[i].color.g, c.runs[i].color.g, 1e-3f) << c.markup;
      EXPECT_NEAR(runs[i].color.b, c.runs[i].color.b, 1e-3f) << c.markup;
      EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-2f) << c.markup;
    }
  }
  EXPECT_EQ(RichMarkup::Strip("<b>Hola</b> <color=red>amigo</color>"), "Hola amigo");
}

}  // namespace
}  // namespace engine
