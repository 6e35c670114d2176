/*
 * Draws interface elements into a small software frame, then reads back single pixels and text
 * raster counters to check what was shown. SetUp fills the background with red, so red at a point
 * means no interface covers it, while blue and green come from elements a test adds. Tests build
 * elements under a canvas, set their fields, call target->Frame() and look only then, because a
 * change shows in the next frame. On the screen canvas sizes are in canvas units, and the 320 x
 * 180 frame shows them at a quarter with the centre at (160, 90).
 */
#include <gtest/gtest.h>

#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "tests/platform/render/OffscreenTarget.h"
#include "tests/platform/ui/UiFixture.h"

namespace engine::test {
namespace {

const SDL_Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};

// A 320 x 180 software frame: the 1280 x 720 canvas at a quarter, under a red world.
class UiDrawTest : public UiFixture {
 protected:
  void SetUp() override {
    // The base SetUp replaces the runtime and sets the screen to 1280 x 720, so it has to run
    // before the smaller target and the world object are made.
    UiFixture::SetUp();
    target = std::make_unique<OffscreenTarget>(320, 180);
    Object* world = World::Get().Create("RedWorld");
    auto* sr = world->AddComponent<SpriteRenderer>();
    // At 24 pixels a world unit the frame shows about 13.3 x 7.5 units, so this square covers it
    // to the corners.
    sr->SetSprite(SolidSprite({1, 0, 0, 1}, 8, 8, 0.5f));  // 16 x 16 world units
    sr->SetSortingLayer("OverlayFront");
    sr->sortingOrder = 1000;
  }
  // Placed from the parent's centre, where Element anchors by default. The colour takes floats
  // from 0 to 1, unlike the byte colours that pixels are compared with.
  Image* Flat(Object* parent, Vec2 size, Vec2 pos, Color c) {
    RectTransform* rt = Element(parent, "Image", size, pos);
    auto* img = rt->object()->AddComponent<Image>();
    img->color = c;
    return img;
  }
  std::unique_ptr<OffscreenTarget> target;
};

TEST_F(UiDrawTest, InterfaceIsDrawnOverTheFrontmostWorldLayer) {
  Flat(canvasObject, {400, 200}, {0, 0}, {0, 0, 1, 1});  // screen 110..210 x 65..115
  target->Frame();
  EXPECT_TRUE(target->IsNear(160, 90, kBlue));
  // 2 pixels inside the corner at (110, 65). The red checks lie 4 pixels left of the rectangle and
  // 5 below it, clear of rounding at the edges.
  EXPECT_TRUE(target->IsNear(112, 67, kBlue));
  EXPECT_TRUE(target->IsNear(106, 90, kRed));
  EXPECT_TRUE(target->IsNear(160, 120, kRed));
}

// Something destroyed during a frame is drawn no more in that frame (its
// rectangle is already gone), and drawing it must not fail.
TEST_F(UiDrawTest, AnElementMarkedForDestructionIsNotDrawn) {
  Image* panel = Flat(canvasObject, {400, 200}, {0, 0}, {0, 0, 1, 1});
  RectTransform* label = Element(panel->object(), "Label", {300, 100});
  label->object()->AddComponent<Text>()->text = "Bye";
  target->Frame();
  EXPECT_TRUE(target->IsNear(160, 60 + 30, kBlue));
  // The next check reads the same pixel that was blue before, so red there means the panel no
  // longer covers it.
  World::Get().Destroy(panel->object());
  target->Frame();
  EXPECT_TRUE(target->IsNear(160, 90, kRed));
}

TEST_F(UiDrawTest, FilledImagesShowTheirFractionFromTheOrigin) {
  Image* img = Flat(canvasObject, {400, 200}, {0, 0}, {0, 0, 1, 1});
  img->imageType = ImageType::Filled;
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    int x, y;  // a pixel that must be blue; its mirror across the centre must be red
  };
  // Horizontal 0.5 from origin 0 fills x 110..160, from origin 1 x 160..210. Vertical 0.4 fills 20
  // of the 50 rows: origin 0 is the bottom, y 95..115, and origin 1 the top, y 65..85.
  const Case cases[] = {{FillMethod::Horizontal, 0, 0.5f, 130, 90},
                        {FillMethod::Horizontal, 1, 0.5f, 190, 90},
                        {FillMethod::Vertical, 0, 0.4f, 160, 110},
                        {FillMethod::Vertical, 1, 0.4f, 160, 70}};
  for (const auto& c : cases) {
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillAmount = c.amount;
    target->Frame();
    EXPECT_TRUE(target->IsNear(c.x, c.y, kBlue)) << static_cast<int>(c.method) << " origin " << c.origin;
    // Mirroring moves only the axis being filled, as the other coordinate is already on the
    // centre: (130, 90) becomes (190, 90).
    EXPECT_TRUE(target->IsNear(320 - c.x, 180 - c.y, kRed)) << static_cast<int>(c.method) << " origin " << c.origin;
  }
  img->fillAmount = 0;
  target->Frame();
  EXPECT_TRUE(target->IsNear(160, 90, kRed));
}

TEST_F(UiDrawTest, RectMaskClipsItsChildren) {
  Image* viewport = Flat(canvasObject, {400, 200}, {0, 0}, {0, 0, 1, 1});
  viewport->object()->AddComponent<RectMask>();
  // The child would span x 60..260 and y 75..105; the mask cuts it to x 110..210, and the
  // viewport's blue stays visible in the rows above and below.
  Flat(viewport->object(), {800, 120}, {0, 0}, {0, 1, 0, 1});  // wider than the viewport
  target->Frame();
  EXPECT_TRUE(target->IsNear(112, 90, kGreen));
  EXPECT_TRUE(target->IsNear(100, 90, kRed)) << "outside the mask";
  EXPECT_TRUE(target->IsNear(160, 70, kBlue)) << "the mask's own image above the child";
  // Nothing else is clipped afterwards.
  Flat(canvasObject, {100, 100}, {-560, 0}, {0, 1, 0, 1});
  // The new square covers x 8..32, wholly outside the mask's area, so it can show only if the clip
  // ended with the mask's own children.
  target->Frame();
  EXPECT_TRUE(target->IsNear(20, 90, kGreen));
}

// Pixels of the label's colour inside the frame.
int CountNear(const OffscreenTarget& t, SDL_Color c, int tolerance = 40) {
  int n = 0;
  for (int y = 0; y < t.surface->h; ++y)
    for (int x = 0; x < t.surface->w; ++x) n += t.IsNear(x, y, c, tolerance);
  return n;
}

TEST_F(UiDrawTest, PersianAndKoreanLabelsDrawGlyphsWithAnOutline) {
  for (const char* s : {"سلام! بیا بازی کنیم", "안녕! 같이 놀자"}) {
    engine::Runtime::Restart();
    // Each string gets a new runtime, canvas and frame. Calling the base SetUp directly leaves the
    // red world out, and the target follows it because it resets the screen size.
    UiFixture::SetUp();
    target = std::make_unique<OffscreenTarget>(320, 180);
    RectTransform* rt = Element(canvasObject, "Label", {1200, 200});
    auto* t = rt->object()->AddComponent<Text>();
    t->text = s;
    t->fontSize = 120;
    t->color = {0, 0, 1, 1};
    t->outlineWidth = 8;
    t->outlineColor = {0, 1, 0, 1};
    target->Frame();
    EXPECT_GT(CountNear(*target, kBlue), 300) << s;
    EXPECT_GT(CountNear(*target, kGreen), 300) << s;
    // Raster sizes are in frame pixels: the 1200 unit rectangle is 300 pixels wide and the font of
    // 120 units is 30 pixels high.
    EXPECT_GT(t->Raster().Width(), 150) << s;
    EXPECT_EQ(t->Raster().Layout().lines, 1) << s;
  }
}

TEST_F(UiDrawTest, TextIsRenderedAgainOnlyWhenItChanges) {
  RectTransform* rt = Element(canvasObject, "Label", {600, 100});
  auto* t = rt->object()->AddComponent<Text>();
  t->text = "Hola";
  target->Frame();
  target->Frame();
  EXPECT_EQ(t->Raster().RenderCount(), 1);
  // Moving, scaling, turning and tinting reuse the pixels.
  rt->SetAnchoredPosition({100, 50});
  rt->object()->SetLocalScale(1.3f);
  rt->object()->SetLocalRotation(10);
  t->color = {1, 0, 1, 1};
  target->Frame();
  EXPECT_EQ(t->Raster().RenderCount(), 1);
  t->text = "Adiós";
  target->Frame();
  EXPECT_EQ(t->Raster().RenderCount(), 2);
  // A bigger screen needs sharper pixels.
  int w = t->Raster().Width();
  // A canvas unit is now 0.5 pixels instead of 0.25, so the same word is rasterized at twice the
  // width, give or take rounding. The count belongs to the Text and carries on across targets.
  target = std::make_unique<OffscreenTarget>(640, 360);
  target->Frame();
  EXPECT_EQ(t->Raster().RenderCount(), 3);
  EXPECT_NEAR(t->Raster().Width(), 2 * w, 3);
}

TEST_F(UiDrawTest, AutoSizeShrinksTextToFitItsRectangle) {
  RectTransform* rt = Element(canvasObject, "Label", {300, 100});
  auto* t = rt->object()->AddComponent<Text>();
  t->text = "Un texto bastante largo para esta caja";
  t->fontSize = 60;
  // Without wrapping, shrinking the font is the only way to get the line into 300 units.
  t->wrap = false;
  t->autoSize = true;
  t->minFontSize = 10;
  target->Frame();
  EXPECT_LT(t->ShownFontSize(), 60);
  EXPECT_GE(t->ShownFontSize(), 10);
  // Dividing by the canvas scale turns raster pixels back into canvas units; the extra 1 allows
  // for rounding.
  EXPECT_LE(t->Raster().Width() / 0.25f, 300 + 1);
  Vec2 pref = t->PreferredSize();
  EXPECT_LE(pref.x, 301);
  // The shrunken size must not stick: fontSize is still the upper limit, and a short text goes
  // back to it.
  t->text = "Sí";
  target->Frame();
  EXPECT_EQ(t->ShownFontSize(), 60) << "short text keeps its size";
}

TEST_F(UiDrawTest, WorldSpaceCanvasIsSortedWithTheWorld) {
  // SetUp puts the red sprite far in front, so it is moved to layer Default at order 0, where the
  // sign's order of 1 or -1 decides which is on top.
  World::Get().Find("RedWorld")->GetComponent<SpriteRenderer>()->SetSortingLayer("Default");
  World::Get().Find("RedWorld")->GetComponent<SpriteRenderer>()->sortingOrder = 0;
  Object* o = World::Get().Create("Sign");
  o->SetLocalScale(0.01f);
  auto* sign = o->AddComponent<Canvas>();
  sign->renderMode = CanvasRenderMode::WorldSpace;
  sign->referenceResolution = {200, 200};  // 2 x 2 world units: 48 x 48 pixels at the centre
  sign->sortingOrder = 1;
  Image* img = Flat(o, {200, 200}, {0, 0}, {0, 0, 1, 1});
  target->Frame();
  EXPECT_TRUE(target->IsNear(160, 90, kBlue)) << "above the red world of order 0";
  sign->sortingOrder = -1;
  target->Frame();
  EXPECT_TRUE(target->IsNear(160, 90, kRed)) << "below it at order -1";
  (void)img;
}

}  // namespace
}  // namespace engine::test
