// Which machine the wolf picks: the rules of a first and of a later break.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "games/MarbleRace/BreakChoice.h"

namespace {

using MarbleRace::BreakChoice;

// One row of the rule table; what is printed with each failed check, so it must tell the rows
// apart.
struct Case {
  const char* what;
  std::vector<bool> breakable;
  // Zero broken so far makes it a first break, anything above zero a later one.
  int brokenThisRun, ballIndex;
  float rndBreakTime;
  std::deque<int> draws;  // what the draw function yields, in order (first breaks only)
  // Index into breakable, or -1 when the wolf breaks nothing.
  int expected;
};

TEST(BreakChoiceTest, TheRulesOfAFirstAndALaterBreak) {
  const bool T = true, F = false;
  // In the ten-draws row 0 and 1 fail on the long wait, 2 and 5 are unbreakable, and the eleventh
  // value, 4, would fit: an extra draw would return 4 instead of -1.
  const Case cases[] = {
      {"fewer than three breakable machines: the wolf gives up", {T, T, F, F, F, F}, 0, 1, 6, {2, 3}, -1},
      {"first break: the first draw that fits", {T, T, T, T, T, T}, 0, 1, 6, {4}, 4},
      {"first break: machines 0 and 1 are passed over with a long wait", {T, T, T, T, T, T}, 0, 1, 6, {0, 1, 3}, 3},
      {"first break: any machine after a short wait", {T, T, T, T, T, T}, 0, 1, 3, {0}, 0},
      {"first break: an unbreakable draw is passed over", {T, T, F, T, T, F}, 0, 1, 6, {2, 5, 4}, 4},
      {"first break: ten failed draws and the wolf gives up", {T, T, F, T, T, F},
       0, 1, 6, {0, 1, 2, 5, 0, 1, 2, 5, 0, 1, 4}, -1},
      {"later break: the first breakable machine two beyond the marble's next", {T, T, T, T, T, T}, 1, 1, 6, {}, 3},
      {"later break: a taken machine is passed over", {T, T, T, F, F, T}, 1, 1, 6, {}, 5},
      {"later break: nothing breakable beyond the marble", {T, T, T, T, F, F}, 1, 3, 6, {}, -1},
      {"later break: the marble is past the end", {T, T, T, T, T, T}, 1, 5, 6, {}, -1},
  };
  for (const Case& c : cases) {
    // The rows are const and draw pops values, so each row works on its own copy.
    std::deque<int> draws = c.draws;
    int calls = 0;
    auto draw = [&](int a, int b) {
      ++calls;
      EXPECT_EQ(a, 0) << c.what;
      EXPECT_EQ(b, static_cast<int>(c.breakable.size())) << c.what;
      // A spent script yields 0, since front() on an empty deque is undefined.
      int v = draws.empty() ? 0 : draws.front();
      if (!draws.empty()) draws.pop_front();
      return v;
    };
    EXPECT_EQ(BreakChoice::Choose(c.breakable, c.brokenThisRun, c.ballIndex, 2, c.rndBreakTime, draw), c.expected)
        << c.what;
    // Holds for the rows that give up too, so failed draws cannot loop on.
    EXPECT_LE(calls, BreakChoice::kFirstBreakDraws) << c.what;
    if (c.brokenThisRun > 0) {
      EXPECT_EQ(calls, 0) << c.what << ": a later break draws nothing";
    }
  }
}

}  // namespace
