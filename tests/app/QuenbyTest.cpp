/*
 * Checks the timed routines, shuffles and small array, text and tree helpers of Quenby::Routines
 * and Quenby::Utils. Routines are started on a bare Host component and driven by Frames(), while
 * the shuffle and array tests call the functions directly without an engine fixture. The tests
 * that draw random numbers seed the shared generator first, which makes their counts repeatable.
 */
#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "app/quenby/Routines.h"
#include "app/quenby/Utils.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"
#include "tests/support/EngineFixture.h"

using Quenby::Routines;
using Quenby::Utils;

namespace {

// Has no behaviour of its own; a routine needs a component to be started on.
struct Host : engine::Component {};

struct QuenbyRoutinesTest : testing_support::EngineFixture {
  Host* host = nullptr;
  void SetUp() override {
    EngineFixture::SetUp();
    host = W().Create("host")->AddComponent<Host>();
  }
};

TEST_F(QuenbyRoutinesTest, DoWaitsRealTimeEvenWhenTheGameIsPaused) {
  engine::Time::SetTimeScale(0);
  int calls = 0;
  host->StartRoutine(Routines::Do(0.5f, [&] { ++calls; }));
  // 25 frames are about 0.42 s, short of the 0.5 s delay, and the next ten bring it to 0.58 s.
  // With game time stopped, only real time can make the call happen.
  Frames(25);
  EXPECT_EQ(calls, 0);
  Frames(10);
  EXPECT_EQ(calls, 1);
  // The time scale is set through a static call, so it is put back before the test ends.
  engine::Time::SetTimeScale(1);
}

TEST_F(QuenbyRoutinesTest, DoWhileReportsProgressEveryFrameUpToJustPastOne) {
  std::vector<float> seen;
  bool done = false;
  host->StartRoutine(Routines::DoWhileDo(0.25f, [&](float f) { seen.push_back(f); }, [&] { done = true; }));
  EXPECT_TRUE(seen.empty()) << "the first call comes after one frame";
  Frames(20);
  // 0.25 s is 15 frames at 60 a second, and rounding in the summed time can ask for a sixteenth.
  ASSERT_GE(seen.size(), 15u);
  ASSERT_LE(seen.size(), 16u);
  EXPECT_NEAR(seen.front(), (1 / 60.f) / 0.25f, 1e-5);
  EXPECT_GE(seen.back(), 1.f - 1e-5f);
  // The last value may overshoot by less than one frame's share, 0.0167 / 0.25 = 0.067, so callers
  // must cope with progress slightly above 1.
  EXPECT_LT(seen.back(), 1.f + (1 / 60.f) / 0.25f);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_TRUE(done);
}

TEST_F(QuenbyRoutinesTest, ANonPositiveDurationCallsOnlyTheFinalAction) {
  for (float duration : {0.f, -1.f}) {
    int progress = 0, finals = 0;
    // All three routines add to the same progress counter, so a step from any of them fails the
    // check below.
    host->StartRoutine(Routines::DoWhile(duration, [&](float) { ++progress; }));
    host->StartRoutine(Utils::ActionLoopRoutine(duration, [&](float) { ++progress; }));
    host->StartRoutine(Routines::DoWhileDo(duration, [&](float) { ++progress; }, [&] { ++finals; }));
    Frames(3);
    EXPECT_EQ(progress, 0);
    EXPECT_EQ(finals, 1);
  }
}

TEST(QuenbyShuffle, ShuffleMovesEveryElementAndShuffleArrayMayKeepThem) {
  engine::Random::Seed(7);
  int kept = 0;
  const int runs = 2000;
  for (int i = 0; i < runs; ++i) {
    std::vector<int> two{1, 2};
    Utils::Shuffle(two);
    // Two elements can both leave their places in just one way, by swapping, so Shuffle has a
    // fixed result here.
    ASSERT_EQ(two, (std::vector<int>{2, 1}));

    std::vector<int> arr{1, 2};
    Utils::ShuffleArray(arr);
    // ShuffleArray may leave the order as it was, which for two elements should happen in about
    // half of the 2000 runs: 1000, give or take 200.
    kept += arr == std::vector<int>{1, 2};

    std::vector<int> five{0, 1, 2, 3, 4};
    Utils::Shuffle(five);
    for (int k = 0; k < 5; ++k) ASSERT_NE(five[k], k) << "every element leaves its place";
  }
  EXPECT_NEAR(kept, runs / 2, runs / 10);
}

TEST(QuenbyShuffle, ShuffleArrayReachesEveryOrderEvenly) {
  engine::Random::Seed(11);
  std::map<std::vector<int>, int> counts;
  const int runs = 6000;
  for (int i = 0; i < runs; ++i) {
    std::vector<int> v{0, 1, 2};
    Utils::ShuffleArray(v);
    ++counts[v];
  }
  // Three elements have 3! = 6 orders, and each should come up about 6000 / 6 = 1000 times, within
  // 200.
  ASSERT_EQ(counts.size(), 6u);
  for (auto& [order, n] : counts) EXPECT_NEAR(n, runs / 6, runs / 30);
}

TEST(QuenbyShuffle, ParallelShufflesKeepTheArraysAligned) {
  engine::Random::Seed(3);
  std::vector<int> a{0, 1, 2, 3, 4, 5, 6, 7};
  std::vector<int> b{0, 10, 20, 30, 40, 50, 60, 70};
  std::vector<int> c{0, -1, -2, -3, -4, -5, -6, -7};
  // b holds ten times a and c its negative, so these relations survive only if all three arrays
  // are moved by the same permutation.
  Utils::ShuffleArray3(a, b, c);
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(b[i], a[i] * 10);
    EXPECT_EQ(c[i], -a[i]);
  }
  std::vector<std::string> names;
  for (int x : a) names.push_back(std::to_string(x));
  // From here a goes with names and b with c. The two pairs are shuffled separately, so a and b no
  // longer line up and are not compared.
  Utils::ShuffleArray22(a, names);
  Utils::ShuffleArray2(b, c);
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(names[i], std::to_string(a[i]));
    EXPECT_EQ(c[i], -b[i] / 10);
  }
  auto idx = Utils::ShuffledIndexArray(8);
  // Sorting must give back 0 to 7, which proves that no index is missing or repeated.
  std::sort(idx.begin(), idx.end());
  EXPECT_EQ(idx, Utils::IndexedArray(8));
}

TEST(QuenbyUtils, StringFormatTimerWritesMinutesAndSeconds) {
  struct Case {
    float seconds;
    const char* text;
  };
  // Fractions are cut off, not rounded, so 59.99 stays 00:59. Minutes do not roll over into hours:
  // 6000 / 60 gives 100.
  for (Case c : {Case{125.7f, "02:05"}, Case{0.f, "00:00"}, Case{59.99f, "00:59"}, Case{60.f, "01:00"},
                 Case{9.5f, "00:09"}, Case{6000.f, "100:00"}})
    EXPECT_EQ(Utils::StringFormatTimer(c.seconds), c.text) << c.seconds;
}

TEST(QuenbyUtils, ArrayHelpers) {
  EXPECT_EQ(Utils::PopulatedArray(3, 7), (std::vector<int>{7, 7, 7}));
  EXPECT_EQ(Utils::ColoredArray(engine::Color(1, 0, 0, 1), 2).size(), 2u);
  // The result is the index of the first match, 1 and not 3 here, or -1 when the value is absent.
  EXPECT_EQ(Utils::ContainsInt({4, 5, 6, 5}, 5), 1);
  EXPECT_EQ(Utils::ContainsInt({4, 5, 6}, 9), -1);
  EXPECT_TRUE(Utils::Contains(std::vector<std::string>{"a", "b"}, std::string("b")));
  EXPECT_FALSE(Utils::Contains(std::vector<int>{}, 1));
  engine::Random::Seed(5);
  for (int i = 0; i < 200; ++i) {
    auto v = Utils::RandomVector2(3);
    EXPECT_TRUE(v.x == 0 || v.x == 1 || v.x == 2);
    EXPECT_TRUE(v.y == 0 || v.y == 1 || v.y == 2);
    auto w = Utils::RandomVector3Unsigned(2.f);
    EXPECT_TRUE(w.x >= 0 && w.x <= 2 && w.y >= 0 && w.y <= 2 && w.z >= 0 && w.z <= 2);
  }
  engine::Log::Capture log;
  EXPECT_EQ(Utils::Stringify(std::vector<std::vector<int>>{{1, 2}, {3, 4}}), " 1 2\n 3 4\n");
  Utils::PrintArray(std::vector<int>{5, 6});
  EXPECT_TRUE(log.Contains(" 5 6"));
}

struct QuenbyTreeTest : testing_support::EngineFixture {};

TEST_F(QuenbyTreeTest, ActiveHierarchyIgnoresTheTopmostAncestor) {
  auto* root = W().Create("root");
  auto* mid = W().Create("mid", root);
  auto* leaf = W().Create("leaf", mid);
  EXPECT_TRUE(Utils::CheckActiveHerarchy(leaf));
  root->SetActive(false);
  EXPECT_TRUE(Utils::CheckActiveHerarchy(leaf)) << "the topmost ancestor is not examined";
  root->SetActive(true);
  mid->SetActive(false);
  EXPECT_FALSE(Utils::CheckActiveHerarchy(leaf));
  mid->SetActive(true);
  leaf->SetActive(false);
  EXPECT_FALSE(Utils::CheckActiveHerarchy(leaf));

  auto* a = W().Create("a", root);
  auto* b = W().Create("b", root);
  b->SetActive(false);
  EXPECT_EQ(Utils::GetLastActive(root), a);
  EXPECT_EQ(Utils::GetLastActive(leaf), nullptr);
  // Reaches the grandchild leaf and also b, although both are inactive at this point.
  Utils::ChangeLayerRecursive(root, 5);
  EXPECT_EQ(leaf->layer, 5);
  EXPECT_EQ(b->layer, 5);
}

}  // namespace
