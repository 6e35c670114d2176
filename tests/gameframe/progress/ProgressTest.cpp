/*
 * Steps the progress bar, the win burst, the wrong-answer flash, the count-down and the camera
 * shake through simulated frames, 60 to a second, and checks levels, positions and visibility at
 * chosen moments. The bar, the effects and the count-down are wired up on an inactive object that
 * is switched on once its fields are assigned. The two fixtures hold pointers that SetUp fills
 * anew for each test. Where a moment matters, the checks sit a little before and after it rather
 * than on it.
 */
#include <gtest/gtest.h>

#include "gameframe/progress/CameraShake.h"
#include "gameframe/progress/FullScreenCountDown.h"
#include "gameframe/progress/ProgressBar.h"
#include "gameframe/progress/ProgressEffects.h"
#include "platform/asset/Assets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/gameframe/FrameFixture.h"

namespace {

using ProgressTest = gameframe_test::FrameFixture;

struct Bar {
  ProgressBar* bar;
  engine::ParticleSystem* sparkles;
};

Bar MakeBar(engine::World& w) {
  auto* o = w.Create("Bar");
  o->SetActive(false);
  auto* bar = o->AddComponent<ProgressBar>();
  bar->_contentMask = w.Create("Mask", o);
  auto* s = w.Create("Sparkles", o)->AddComponent<engine::ParticleSystem>();
  bar->_barParticles = s;
  o->SetActive(true);
  return {bar, s};
}

TEST_F(ProgressTest, TheFillIsHeldToTheBarAndEasesFromWhereItIs) {
  struct Case {
    float asked, reached;
  };
  // Every case takes a new bar and first fills it to 0.6, so that -1 has a level to fall from.
  // Forty frames are 0.67 s, longer than the 0.42 s a change takes, so the sparkles must have
  // stopped by then.
  for (const Case c : {Case{1.5f, 1}, Case{-1, 0}, Case{0.4f, 0.4f}}) {
    auto [bar, sparkles] = MakeBar(W());
    Frames(1);
    EXPECT_FLOAT_EQ(bar->Amount(), 0);
    bar->SetAmount(0.6f);
    Frames(40);
    bar->SetAmount(c.asked);
    Frames(40);
    EXPECT_FLOAT_EQ(bar->Amount(), c.reached);
    EXPECT_FALSE(sparkles->IsPlaying());
    bar->SetAmountInstant(c.asked + 0.5f);
    // The instant setter is held to the same range, with no frame in between: the cases ask for 2,
    // -0.5 and 0.9 and get 1, 0 and 0.9.
    EXPECT_FLOAT_EQ(bar->Amount(), std::min(c.asked + 0.5f, 1.f) < 0 ? 0 : std::min(c.asked + 0.5f, 1.f));
  }
  auto [bar, sparkles] = MakeBar(W());
  Frames(1);
  bar->SetAmount(1);
  Frames(6);  // 0.1 s of 0.42 s
  EXPECT_TRUE(sparkles->IsPlaying());
  const float reached = bar->Amount();
  ASSERT_GT(reached, 0.1f);
  ASSERT_LT(reached, 0.5f);
  bar->SetAmount(0);  // starts from the level reached, not from 1
  Frames(1);
  // A fall restarted from 1 would still stand near 1 after one frame, above the reached level,
  // which is known to be under 0.5. The lower bound catches a jump straight towards 0.
  EXPECT_LE(bar->Amount(), reached);
  EXPECT_GT(bar->Amount(), reached * 0.8f);
  Frames(30);
  EXPECT_FLOAT_EQ(bar->Amount(), 0);
  EXPECT_FALSE(sparkles->IsPlaying());
}

// The overlay is an object of its own beside the effects, so hiding it leaves the component
// active. Both effects are started through the class and not through fx, so SetUp must have
// switched the component on first.
struct EffectsTest : gameframe_test::FrameFixture {
  ProgressEffects* fx = nullptr;
  engine::SpriteRenderer* overlay = nullptr;
  void SetUp() override {
    FrameFixture::SetUp();
    overlay = W().Create("Overlay")->AddComponent<engine::SpriteRenderer>();
    auto* o = W().Create("Effects");
    o->SetActive(false);
    fx = o->AddComponent<ProgressEffects>();
    fx->_winParticlesTemplate = {engine::Assets::Load<engine::Template>("templates/WinParticles.json"),
                                 "templates/WinParticles.json"};
    fx->_wrongOverlay = overlay;
    fx->_maxOverlayAlpha = 0.5f;
    o->SetActive(true);
  }
};

TEST_F(EffectsTest, TheBurstThrowsAHundredParticlesWhereAsked) {
  ASSERT_TRUE(fx->_particleSystem);
  EXPECT_EQ(fx->_particleSystem->obj().name, "Win Particles");
  EXPECT_FALSE(overlay->obj().ActiveSelf());
  ProgressEffects::WinParticlesBurst(engine::Vec3(2, 1, 0), false);
  // Counted with no frame run since the call, so the whole burst has to be thrown at once.
  EXPECT_EQ(fx->_particleSystem->ParticleCount(), ProgressEffects::kWinParticles);
  EXPECT_EQ(fx->_particleSystem->obj().Position2().x, 2);
}

TEST_F(EffectsTest, TheFlashPeaksAndHidesAndTwoOverlappingFlashesBothEndHidden) {
  ProgressEffects::WrongOverlayFlash(false);
  float peak = 0;
  // Twenty frames are 0.33 s. The highest alpha is collected over all of them because no single
  // frame need fall on the peak, hence also the 0.02 of slack.
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    peak = std::max(peak, overlay->color.a);
  }
  EXPECT_NEAR(peak, 0.5f, 0.02f);
  EXPECT_TRUE(overlay->obj().ActiveSelf());
  ProgressEffects::WrongOverlayFlash(false);  // 0.33 s into the first
  Seconds(0.6);
  EXPECT_FALSE(overlay->obj().ActiveSelf());
  // Looked at again 0.3 s later, when neither flash may have brought the overlay back.
  Seconds(0.3);
  EXPECT_FALSE(overlay->obj().ActiveSelf());
}

struct CountDownTest : gameframe_test::FrameFixture {
  FullScreenCountDown* count = nullptr;
  engine::Object* panel = nullptr;
  engine::Object* catcher = nullptr;
  int ends = 0;
  void SetUp() override {
    FrameFixture::SetUp();
    auto* o = W().Create("CountDown");
    panel = W().Create("Panel", o);
    catcher = W().Create("ClickCatcher");
    o->SetActive(false);
    count = o->AddComponent<FullScreenCountDown>();
    for (const char* n : {"3", "2", "1"}) count->_countDownItems.emplace_back(W().Create(n, panel));
    count->_clickCatcher = catcher;
    count->_onEndCountDown.Add([this] { ++ends; });
    o->SetActive(true);
    Frames(1);
  }
  // The picture shown now ("" for none).
  std::string Shown() const {
    // Asks about the parents too: a picture left active under the hidden panel does not count as
    // shown.
    for (auto& i : count->_countDownItems)
      if (i->ActiveInHierarchy()) return i->name;
    return "";
  }
};

TEST_F(CountDownTest, ThreePicturesTakeThreeSecondsAndEndOnce) {
  EXPECT_FALSE(panel->ActiveSelf());
  count->StartCountDown();
  EXPECT_FALSE(catcher->ActiveSelf());
  EXPECT_EQ(Shown(), "3");
  Seconds(0.5);
  count->StartCountDown();  // ignored while counting
  EXPECT_EQ(Shown(), "3");
  // Now 1.1 s from the first start: a restart at 0.5 s would still show 3, and the second picture
  // has had about 0.1 s to grow.
  Seconds(0.6);
  EXPECT_EQ(Shown(), "2");
  EXPECT_GT(count->_countDownItems[1]->LocalScale().x, 0.f);  // still popping in
  EXPECT_LT(count->_countDownItems[1]->LocalScale().x, 0.6f);
  Seconds(1);
  EXPECT_EQ(Shown(), "1");
  EXPECT_EQ(ends, 0);
  Seconds(0.85);  // 2.95 s
  EXPECT_EQ(ends, 0);
  Seconds(0.1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(count->_counting);
  EXPECT_FALSE(panel->ActiveSelf());
  Seconds(2);
  EXPECT_EQ(ends, 1);
}

TEST_F(ProgressTest, AShakeAlwaysEndsWhereTheCameraStarted) {
  auto* cam = W().Create("Camera");
  cam->SetLocalPosition(engine::Vec3(1, 2, -10));
  auto* shake = cam->AddComponent<CameraShake>();
  shake->SoftShake();
  bool moved = false;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    moved = moved || cam->LocalPosition().x != 1 || cam->LocalPosition().y != 2;
  }
  EXPECT_TRUE(moved);
  cam->SetLocalPosition(engine::Vec3(5, 5, -10));  // something else moves it meanwhile
  Seconds(0.6);
  // The end puts back the (1, 2) held before the shake, so the move to (5, 5) made during it is
  // lost.
  EXPECT_EQ(cam->LocalPosition().x, 1);
  EXPECT_EQ(cam->LocalPosition().y, 2);
}

}  // namespace
