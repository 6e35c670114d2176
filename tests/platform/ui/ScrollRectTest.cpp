/*
 * Checks scrolling by pointer, by normalised position and by glide, and how it shares the pointer
 * with a button in a row. The content hangs from the view's top edge, so its anchored y is the
 * distance scrolled: 0 at the top and 600 at the end, because 1000 units of rows pass through a
 * view 400 high. The normalised position runs the other way, from 1 at the top to 0 at the bottom.
 */
#include <gtest/gtest.h>

#include "platform/input/PointerRouter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace engine::test {
namespace {

// A 300 x 400 view in the middle of the screen (x 490..790, y 160..560) over a
// list of ten 100-high rows.
class ScrollRectTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    view = Element(canvasObject, "Scroll", {300, 400});
    view->object()->AddComponent<Image>();
    view->object()->AddComponent<RectMask>();
    // Anchors and pivot are on the top edge, so the list grows downwards when the layout group
    // sets its height, and the first row stays put.
    content = Element(view->object(), "Content", {0, 0}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1});
    auto* list = content->object()->AddComponent<VerticalLayoutGroup>();
    list->fitToContent = true;
    for (int i = 0; i < 10; ++i) {
      RectTransform* row = Element(content->object(), "Row", {300, 100});
      row->object()->AddComponent<Image>();
      rows.push_back(row);
    }
    rows[0]->object()->AddComponent<Button>()->onClick.Add([this] { ++clicks; });
    scroll = view->object()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->onBeginDrag.Add([this] { ++begins; });
    scroll->onEndDrag.Add([this] { ++ends; });
    Frames();
  }
  float Offset() const { return content->AnchoredPosition().y; }
  RectTransform *view = nullptr, *content = nullptr;
  std::vector<RectTransform*> rows;
  ScrollRect* scroll = nullptr;
  int clicks = 0, begins = 0, ends = 0;
};

TEST_F(ScrollRectTest, StartsAtTheTopAndFollowsTheDrag) {
  EXPECT_NEAR(content->Size().y, 1000, 1e-3f) << "the list fits its rows";
  EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 1e-4f);
  Press({640, 500});
  Drag({640, 480});
  Drag({640, 400});  // dragged 100 pixels up
  EXPECT_EQ(begins, 1);
  // The distance counts from the press at 500, so the pixels used up before the drag began are not
  // lost.
  EXPECT_NEAR(Offset(), 100, 1e-3f);
  EXPECT_NEAR(scroll->NormalizedPosition().y, 1 - 100 / 600.f, 1e-4f);
  Release({640, 400});
  EXPECT_EQ(ends, 1);
}

TEST_F(ScrollRectTest, IsClampedAtBothEnds) {
  Press({640, 300});
  Drag({640, 320});
  Drag({640, 500});  // down from the top: nothing above the first row
  EXPECT_NEAR(Offset(), 0, 1e-3f);
  Drag({640, 200});
  Drag({640, -2000});
  EXPECT_NEAR(Offset(), 600, 1e-3f) << "the last row's bottom at the view's bottom";
  EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 1e-4f);
  Release({640, -2000});
}

TEST_F(ScrollRectTest, GlidesAfterTheReleaseAndSlowsDown) {
  Press({640, 500});
  for (int y = 490; y >= 400; y -= 10) Drag({640, static_cast<float>(y)});
  Release({640, 400});
  float atRelease = Offset();
  float v0 = scroll->Velocity().y;
  EXPECT_GT(v0, 100);
  Frames(10);
  EXPECT_GT(Offset(), atRelease + 1);
  EXPECT_LT(scroll->Velocity().y, v0);
  Frames(600);
  // Exactly zero: the glide ends instead of creeping on with an ever smaller speed.
  EXPECT_EQ(scroll->Velocity().y, 0);
  EXPECT_LE(Offset(), 600 + 1e-3f);
  // Without inertia it stops at once.
  scroll->inertia = false;
  scroll->ScrollToTop();
  Press({640, 500});
  for (int y = 490; y >= 400; y -= 10) Drag({640, static_cast<float>(y)});
  Release({640, 400});
  float stopped = Offset();
  Frames(10);
  EXPECT_EQ(Offset(), stopped);
}

TEST_F(ScrollRectTest, NormalisedPositionPlacesTheContent) {
  struct Case {
    float y, offset;
  };
  // The offset is 600 * (1 - y), so 0.5 gives 300. Values beyond 0..1 are clamped: -1 acts as 0
  // and 2 as 1.
  for (Case c : {Case{0, 600}, Case{1, 0}, Case{0.5f, 300}, Case{-1, 600}, Case{2, 0}}) {
    scroll->SetNormalizedPosition({0, c.y});
    EXPECT_NEAR(Offset(), c.offset, 1e-3f) << c.y;
  }
  scroll->ScrollToBottom();
  EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 1e-4f);
  scroll->ScrollToTop();
  EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 1e-4f);
}

TEST_F(ScrollRectTest, ATapOnARowClicksButADragDoesNot) {
  Press({640, 200});
  Release({640, 200});
  EXPECT_EQ(clicks, 1);
  Press({640, 200});
  Drag({640, 190});
  Drag({640, 170});  // beyond the threshold: a scroll
  EXPECT_FALSE(rows[0]->object()->GetComponent<Button>()->IsPressed());
  // Back at the press point, over the same row: the click is still lost, because the scroll has
  // already ended the press.
  Drag({640, 200});
  Release({640, 200});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, RowsOutsideTheViewAreClippedFromHits) {
  // Row 5 lies at y 660..760 on screen, below the view: not hit even though it is there.
  EXPECT_EQ(PointerRouter::Pick({640, 700}), nullptr);
  scroll->SetNormalizedPosition({0, 0});
  Frames();
  // At the bottom the last row fills y 460..560, so a point at 520 now finds it.
  EXPECT_EQ(PointerRouter::Pick({640, 520}), rows[9]->object());
  // Presses outside the view do not scroll it.
  Press({100, 500});
  Drag({100, 300});
  Release({100, 300});
  EXPECT_EQ(begins, 0);
}

}  // namespace
}  // namespace engine::test
