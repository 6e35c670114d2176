// The app intro on its real scene: where the sneaking wolf stands among the
// kids, the marbles he takes into his sack, and the kids' angry faces.
#include <gtest/gtest.h>

#include <string>

#include "app/scenes/ScreenResolution.h"
#include "frontend/intro/Tableaux.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "tests/frontend/FrontEndFixture.h"

namespace {

using Character = Profiles::Profile::Character;

class AppIntroTest : public frontend_test::FrontEndFixture {
 protected:
  void SetUp() override {
    FrontEndFixture::SetUp();
    UseProfiles({Character::Pello});
    Open("AppIntro");
  }
  // Lets frames run until the object at `path` is active in the hierarchy (at most `limit` s).
  static engine::Object* WaitActive(const std::string& path, float limit = 20.f) {
    for (float t = 0; t < limit; t += 1 / 60.f) {
      if (auto* o = Find(path); o && o->ActiveInHierarchy()) return o;
      Seconds(1 / 60.f);
    }
    return nullptr;
  }
  static engine::Rect Bounds(engine::Object* o) {
    engine::Rect r;
    auto* figure = o ? o->GetComponent<engine::SkeletonAnimation>() : nullptr;
    EXPECT_TRUE(figure && figure->WorldBounds(r)) << (o ? o->name : "missing");
    return r;
  }
};

TEST_F(AppIntroTest, TheSneakingWolfStandsClearOfTheKidsAndInsideEveryScreenShape) {
  ASSERT_NE(WaitActive("KidsPlaying/Wolf"), nullptr);
  Seconds(2.f);  // his sneak steps, and the zoom-out has all but ended
  const engine::Rect wolf = Bounds(Find("KidsPlaying/Wolf"));
  // Every screen shows at least this much width about the centre.
  const float halfWidth = ScreenResolution::kHalfHeight * ScreenResolution::kWideAspect;
  EXPECT_GE(wolf.x, -halfWidth);
  EXPECT_LE(wolf.x + wolf.w, halfWidth);
  for (const char* kid : {"Pello", "Odrin", "Mina", "Bastel"}) {
    SCOPED_TRACE(kid);
    EXPECT_FALSE(wolf.Overlaps(Bounds(Find(std::string("KidsPlaying/") + kid))));
  }
}

TEST_F(AppIntroTest, TheWolfSweepsTheMarblesIntoHisSackThenLaughs) {
  auto* group = WaitActive("WolfLaughing");
  ASSERT_NE(group, nullptr);
  auto* tableau = group->GetComponent<AppIntro::WolfLaughing>();
  ASSERT_TRUE(tableau && tableau->_bag && tableau->_wolf);
  ASSERT_FALSE(tableau->_marbles.empty());
  const engine::Vec2 opening = tableau->_bag->Position2() + engine::Vec2{0, 0.35f};
  for (auto& m : tableau->_marbles) EXPECT_GT((m->Position2() - opening).Length(), 1.f) << "on the grass first";
  Seconds(1.2f);
  for (auto& m : tableau->_marbles) {
    SCOPED_TRACE(m->name);
    EXPECT_TRUE(m->ActiveInHierarchy());
    EXPECT_LT((m->Position2() - opening).Length(), 0.3f);
  }
  EXPECT_EQ(tableau->_wolf->CurrentName(0), "derision");
}

TEST_F(AppIntroTest, EveryKidLooksAngryFromTheFirstFrameOfTheAngryTableau) {
  auto* group = WaitActive("KidsAngry");
  ASSERT_NE(group, nullptr);
  Seconds(1 / 60.f);
  for (const char* kid : {"Pello", "Odrin", "Mina", "Bastel"}) {
    SCOPED_TRACE(kid);
    auto* figure = Find(std::string("KidsAngry/") + kid)->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->CurrentName(0), "angry");
    EXPECT_EQ(figure->CurrentName(1), "face_angry");
  }
}

}  // namespace
