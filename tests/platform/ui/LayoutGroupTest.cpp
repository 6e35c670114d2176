/*
 * Checks where layout groups put their children, by reading screen rectangles after a layout pass.
 * A test adds a row, column or grid group to a 600 by 300 box, makes children with Kids, sets the
 * options and calls Layout. When options or children change, Layout is called again before the
 * positions are read.
 */
#include <gtest/gtest.h>

#include "platform/ui/CanvasSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace engine::test {
namespace {

class LayoutGroupTest : public UiFixture {
 protected:
  // A 600 x 300 container with its top-left at screen (340, 210).
  void SetUp() override {
    UiFixture::SetUp();
    box = Element(canvasObject, "Box", {600, 300});
  }
  std::vector<RectTransform*> Kids(std::vector<Vec2> sizes) {
    std::vector<RectTransform*> out;
    // A child starts at (999, 999), so one that the group did not place would fail the position
    // checks by far.
    for (Vec2 s : sizes) out.push_back(Element(box->object(), "Kid", s, {999, 999}));
    return out;
  }
  static Vec2 TopLeft(RectTransform* r) {
    Rect b = r->ScreenBounds();
    return {b.x, b.y};
  }
  void Layout() { CanvasSystem::RefreshCanvas(*canvas); }
  RectTransform* box = nullptr;
};

void ExpectAt(Vec2 got, Vec2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 0.01f) << what;
  EXPECT_NEAR(got.y, want.y, 0.01f) << what;
}

TEST_F(LayoutGroupTest, HorizontalRowWithPaddingSpacingAndAlignment) {
  auto* g = box->object()->AddComponent<HorizontalLayoutGroup>();
  g->padding = {10, 10, 20, 20};
  g->spacing = 5;
  auto k = Kids({{100, 50}, {50, 100}, {80, 80}});
  struct Case {
    TextAnchor align;
    Vec2 first, second;
  };
  // The three children and two gaps are 100 + 50 + 80 + 10 = 240 wide. Lower right: the block
  // starts at 940 - 10 - 240 = 690, and its bottom is 510 - 20 = 490, which puts the 50-high child
  // at 440 and the 100-high one at 390.
  const Case cases[] = {
      {TextAnchor::UpperLeft, {350, 230}, {455, 230}},
      // Middle: the 100-high block is centred in 260, a 50-high child centred in the block.
      {TextAnchor::MiddleLeft, {350, 335}, {455, 310}},
      // Right: the 240-wide block ends at the right padding.
      {TextAnchor::LowerRight, {690, 440}, {795, 390}},
  };
  for (const auto& c : cases) {
    g->childAlignment = c.align;
    Layout();
    ExpectAt(TopLeft(k[0]), c.first, "first");
    ExpectAt(TopLeft(k[1]), c.second, "second");
  }
  // Inactive and ignored children take no room.
  k[0]->object()->SetActive(false);
  k[1]->object()->AddComponent<LayoutElement>()->ignoreLayout = true;
  g->childAlignment = TextAnchor::UpperLeft;
  Layout();
  // The third child takes the first one's place exactly, so the two skipped children leave no
  // spacing behind either.
  ExpectAt(TopLeft(k[2]), {350, 230}, "alone");
}

TEST_F(LayoutGroupTest, VerticalColumnFitsItsContent) {
  auto* g = box->object()->AddComponent<VerticalLayoutGroup>();
  g->spacing = 10;
  g->childAlignment = TextAnchor::UpperCenter;
  auto k = Kids({{200, 40}, {100, 60}});
  k[1]->object()->AddComponent<LayoutElement>()->preferredHeight = 80;
  Layout();
  // The box's middle is x 640, so widths 200 and 100 start at 540 and 590. The second child
  // follows at 210 + 40 + 10.
  ExpectAt(TopLeft(k[0]), {540, 210}, "first");
  ExpectAt(TopLeft(k[1]), {590, 260}, "second");
  EXPECT_NEAR(k[1]->Size().y, 80, 1e-3f) << "the preferred height wins";
  g->fitToContent = true;
  Layout();
  EXPECT_NEAR(box->Size().x, 200, 1e-3f);
  EXPECT_NEAR(box->Size().y, 130, 1e-3f);
}

TEST_F(LayoutGroupTest, GridFillsRowsOrColumnsByItsConstraint) {
  auto* g = box->object()->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 50};
  g->spacing = {10, 5};
  auto k = Kids({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
  struct Case {
    GridConstraint constraint;
    GridAxis axis;
    int count;
    int columns, rows;
    Vec2 last;  // top-left of the seventh child
  };
  // Counted from 0, the seventh child has index 6. With five columns it is in row 1, column 1;
  // with three columns in row 2, column 0; filled downwards in two rows, in column 3, row 0. A
  // step is 110 across and 55 down.
  const Case cases[] = {
      // As many columns as fit 600: five.
      {GridConstraint::Flexible, GridAxis::Horizontal, 0, 5, 2, {340 + 110, 210 + 55}},
      {GridConstraint::FixedColumnCount, GridAxis::Horizontal, 3, 3, 3, {340, 210 + 110}},
      {GridConstraint::FixedRowCount, GridAxis::Vertical, 2, 4, 2, {340 + 330, 210}},
  };
  for (const auto& c : cases) {
    g->constraint = c.constraint;
    g->startAxis = c.axis;
    g->constraintCount = c.count;
    int cols = 0, rows = 0;
    g->GridShape(7, cols, rows);
    EXPECT_EQ(cols, c.columns);
    EXPECT_EQ(rows, c.rows);
    Layout();
    ExpectAt(TopLeft(k[6]), c.last, "seventh");
    EXPECT_NEAR(k[6]->Size().x, 100, 1e-3f) << "children take the cell size";
  }
  g->constraint = GridConstraint::FixedColumnCount;
  g->startAxis = GridAxis::Horizontal;
  g->constraintCount = 3;
  g->fitToContent = true;
  Layout();
  // Three columns are 3 * 100 + 2 * 10 wide and three rows 3 * 50 + 2 * 5 high.
  EXPECT_NEAR(box->Size().x, 320, 1e-3f);
  EXPECT_NEAR(box->Size().y, 160, 1e-3f);
}

}  // namespace
}  // namespace engine::test
