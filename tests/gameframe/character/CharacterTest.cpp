/*
 * Checks the voices and the figures of the game's characters, by what is heard and by which
 * animation plays where. `CharacterTest` builds a bank of clips per character, and its tests send
 * requests through the static `PlayCharacterExpression` and then read the clips now playing.
 * `FigureTest` adds one on-screen figure on top of that and reads its first animation track and
 * its local position. Both rest on the static current profile, which is set before each test and
 * cleared after it. Frames are stepped by hand, so each look falls at a known moment of an
 * animation or a clip.
 */
#include <gtest/gtest.h>

#include "app/sound/ManagerSound.h"
#include "gameframe/character/CharacterExpressions.h"
#include "gameframe/character/InGameCharacter.h"
#include "platform/asset/Assets.h"
#include "platform/audio/Audio.h"
#include "platform/core/View.h"
#include "platform/log/Log.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "playerdata/ManagerUser.h"
#include "tests/app/AppFixture.h"
#include "tests/platform/audio/AudioTestKit.h"

using Expr = CharacterExpressions::ExpressionType;
using Id = CharacterExpressions::CharacterID;

namespace {

struct CharacterTest : audio_test::AudioFixture {
  // Filled by `SetUp` and borrowed: the component belongs to its object in the world.
  CharacterExpressions* bank = nullptr;

  void SetUp() override {
    AudioFixture::SetUp();
    app_test::MakeTweenEngine();
    W().Create("ManagerSound")->AddComponent<ManagerSound>();
    ManagerUser::CurrentProfile = std::make_shared<Profiles::Profile>(Profiles::Profile::Character::Mina);
    auto* o = W().Create("Bank");
    // The object stays off while its collections are filled, so the bank is switched on with its
    // data already in place.
    o->SetActive(false);
    bank = o->AddComponent<CharacterExpressions>();
    // Five characters; Mina (2) has two win clips, the wolf (4) none at all.
    bank->_expressionsCollections.resize(5);
    // Indexes 0 to 3 get clips "c0_a" to "c3_b", one second each, so a clip's name tells whose
    // list it came from. Index 4 keeps its empty list for the missing-clips case.
    for (int i = 0; i < 4; ++i)
      bank->_expressionsCollections[static_cast<size_t>(i)]._win = {Clip("c" + std::to_string(i) + "_a", 1),
                                                                    Clip("c" + std::to_string(i) + "_b", 1)};
    o->SetActive(true);
  }
  void TearDown() override {
    // The profile is static and would otherwise carry over into the next test.
    ManagerUser::CurrentProfile.reset();
    AudioFixture::TearDown();
  }
  static engine::Asset<engine::AudioClip> Clip(const std::string& name, float seconds) {
    return {audio_test::Level(name, seconds, 0.2f), name};
  }
  // Clip names now playing.
  static std::vector<std::string> Playing() {
    std::vector<std::string> out;
    for (auto& p : engine::Audio::Playing()) out.push_back(p.clip);
    return out;
  }
};

TEST_F(CharacterTest, NotSetIsTheProfilesCharacterAndBadRequestsOnlyWarn) {
  CharacterExpressions::PlayCharacterExpression(Expr::WIN);
  Frames(1);
  auto now = Playing();
  ASSERT_EQ(now.size(), 1u);
  // Either of Mina's two clips may be chosen, so only the prefix is compared.
  EXPECT_EQ(now[0].substr(0, 2), "c2");  // Mina's list

  engine::Log::Capture log;
  CharacterExpressions::PlayCharacterExpression(Expr::WIN, Id::BEAR);
  EXPECT_TRUE(log.Contains("CharacterExpressions - Character ID does not exist"));
  CharacterExpressions::PlayCharacterExpression(Expr::WIN, Id::WOLF);
  CharacterExpressions::PlayCharacterExpression(static_cast<Expr>(12), Id::PELLO);
  // The wolf's empty list and the expression value 12 both end in this same warning, hence two;
  // the BEAR request above ends in a different one.
  EXPECT_EQ(log.Count("CharacterExpressions - No clips available"), 2);
}

TEST_F(CharacterTest, ASpeakingCharacterIsNotInterruptedUnlessForced) {
  CharacterExpressions::PlayCharacterExpression(Expr::WIN, Id::PELLO);
  Frames(10);
  CharacterExpressions::PlayCharacterExpression(Expr::WIN, Id::PELLO);  // dropped
  CharacterExpressions::PlayCharacterExpression(Expr::WIN, Id::ODRIN);  // another character speaks at once
  Frames(1);
  // One clip for Pello and one for Odrin; had the repeated request been played there would be
  // three.
  EXPECT_EQ(Playing().size(), 2u);
  const auto first = bank->_expressionsCollections[0]._as;
  CharacterExpressions::PlayCharacterExpression(Expr::WIN, Id::PELLO, true);
  Frames(1);
  EXPECT_FALSE(first);  // the cut source is let go
  // The forced clip takes the place of the cut one, so the count stays at two while Odrin speaks
  // on undisturbed.
  EXPECT_EQ(Playing().size(), 2u);
  // 90 frames are 1.5 seconds, longer than the one-second clips.
  Frames(90);  // both clips are over and their sources gone
  EXPECT_TRUE(Playing().empty());
  EXPECT_FALSE(bank->_expressionsCollections[0]._as);
}

struct FigureTest : CharacterTest {
  InGameCharacter* character = nullptr;
  // The figure is set up while its object is off, then switched on and given one frame to start.
  // Tests must call this before `Track0` or `FigureAt`, which go through `character`.
  void Make(const std::string& skeleton, bool touchable = false, bool fromHub = false) {
    auto* o = W().Create("Character");
    o->SetActive(false);
    character = o->AddComponent<InGameCharacter>();
    character->_possibleCharacters = {{engine::Assets::Load<engine::SkeletonData>(skeleton), skeleton}};
    character->_touchable = touchable;
    character->_getDataAssetFromMain = fromHub;
    o->SetActive(true);
    Frames(1);
  }
  std::string Track0() const { return character->_character->CurrentName(0); }
  engine::Vec3 FigureAt() const { return character->_character->obj().LocalPosition(); }
};

TEST_F(FigureTest, WithoutAHubFigureTheSceneListIsUsed) {
  // The figure is told to take its data from the hub, but the test gives the hub none, so the list
  // in the scene must serve instead.
  Make("skeletons/Mina", false, true);
  ASSERT_TRUE(character->_character);
  ASSERT_TRUE(character->_character->Data());
  EXPECT_NE(character->_character->Data()->name.find("Mina"), std::string::npos);
}

TEST_F(FigureTest, ShowPlacesFollowTheirScreenAnchor) {
  engine::View::SetScreenSize(1920, 1080);
  struct Case {
    InGameCharacter::AnchorX x;
    InGameCharacter::AnchorY y;
    float showX, showY;
  };
  // All three cases share one offset, (-4.4, -1.3), seen alone in the Center row. A 1920 x 1080
  // screen reaches 6.6667 to each side and 3.75 up and down: Right gives -4.4 + 6.6667 = 2.2667,
  // Bottom gives -1.3 - 3.75 = -5.05.
  const Case cases[] = {
      {InGameCharacter::AnchorX::Right, InGameCharacter::AnchorY::Bottom, 2.2667f, -5.05f},
      {InGameCharacter::AnchorX::Left, InGameCharacter::AnchorY::Top, -11.0667f, 2.45f},
      {InGameCharacter::AnchorX::Center, InGameCharacter::AnchorY::Center, -4.4f, -1.3f},
  };
  Make("skeletons/Pello");
  for (const auto& c : cases) {
    character->_anchorX = c.x;
    character->_anchorY = c.y;
    character->RedefinePositionsByAnchors();
    EXPECT_NEAR(character->_showPosition.x, c.showX, 1e-3);
    EXPECT_NEAR(character->_showPosition.y, c.showY, 1e-3);
  }
  // The Center case has to be the last one in the table, because the hidden place checked below is
  // the one for the centre anchor.
  character->Reset();
  EXPECT_NEAR(FigureAt().x, -10.f, 1e-3);  // hidden: (-10, -13) from the centre anchor
}

TEST_F(FigureTest, ASecondWinWaitsForTheFirstToHideAndTapsDuringItAreIgnored) {
  Make("skeletons/Pello", true);
  EXPECT_EQ(Track0(), "idle");
  const engine::Vec3 hidden = FigureAt();
  character->StartWinAnimation();
  // 15 frames are 0.25 seconds, just past the 0.2 seconds the figure takes to come in.
  Frames(15);  // shown, jumping
  EXPECT_NEAR(FigureAt().x, character->_showPosition.x, 1e-3);
  EXPECT_EQ(Track0(), "jump");
  // "sad" differs from the win's "jump", so a tap that got through would show on the track.
  character->_burlaAnimationsNames = {"sad"};
  character->StartTouchAnimation();
  character->StartWinAnimation();
  EXPECT_EQ(Track0(), "jump");
  // With the 15 frames before, 95 frames or about 1.58 seconds have passed, more than the 1.4 the
  // whole win takes.
  Frames(80);  // 0.2 + 1 + 0.2 s after the start: hidden again
  EXPECT_NEAR(FigureAt().x, hidden.x, 1e-3);
  EXPECT_FALSE(character->_animating);
  character->StartWinAnimation();
  EXPECT_TRUE(character->_animating);
}

TEST_F(FigureTest, ATapListOfOneAnimationPlaysItOnEveryTap) {
  Make("skeletons/Pello", true);
  // With a single entry there is no other animation to change to, so the same one has to be taken
  // again each time.
  character->_burlaAnimationsNames = {"jump"};
  for (int tap = 0; tap < 3; ++tap) {
    character->StartTouchAnimation();
    EXPECT_EQ(Track0(), "jump");
    Frames(150);
    EXPECT_EQ(Track0(), "idle");
    EXPECT_FALSE(character->_animating);
  }
}

TEST_F(FigureTest, TheWolfLaughsWithItsOwnClipsAndLosesAngry) {
  Make("skeletons/Wolf");
  EXPECT_TRUE(character->_isWolf);
  // The order matters: the end-of-game win is expected to use index 1, "chuckle".
  character->_winAudioClips = {Clip("laugh", 0.5f), Clip("chuckle", 0.5f), Clip("evil_a", 0.5f), Clip("evil_b", 0.5f)};
  character->StartWinAnimation(true, true);  // the end of a game: "derision3" and clip 1 after 0.5 s
  Frames(20);
  EXPECT_EQ(Track0(), "derision3");
  // After 20 frames, 0.33 seconds, the delay of 0.5 is still running. After 40 frames, 0.67
  // seconds, the half-second clip has begun and is not over yet.
  EXPECT_TRUE(Playing().empty());
  Frames(20);
  ASSERT_EQ(Playing().size(), 1u);
  EXPECT_EQ(Playing()[0], "chuckle");
  // Two more seconds let the win finish, so that the lose animation is not asked for in the middle
  // of it.
  Frames(120);
  character->StartLoseAnimation();
  Frames(20);
  EXPECT_EQ(Track0(), "angry");
}

}  // namespace
