/*
 * Checks two pure decisions of the marbles game: which row of a probability table a random draw
 * selects, and which side wins on points. The table tests build their rows with one helper and
 * pass the draw and the previous row in by hand, so no random generator is involved. The winner
 * test passes finished turn lists straight to the controller's static function.
 */
#include <gtest/gtest.h>

#include "games/Marbles/Controller.h"
#include "games/Marbles/EnemyMarbleFSM.h"

namespace {

using Marbles::EnemyMarbleFSM;
using Marbles::PrecisionProbability;

std::vector<PrecisionProbability> Table(std::initializer_list<float> probabilities) {
  std::vector<PrecisionProbability> t;
  for (float p : probabilities) {
    PrecisionProbability row;
    row.Probability = p;
    t.push_back(row);
  }
  return t;
}

TEST(PrecisionTableTest, DrawsFallInTheRowOfTheirRunningSum) {
  // The running sums are 30, 75 and 100, and a draw equal to a sum still belongs to that row. Each
  // case passes a previous row that differs from the expected one, so falling back to it cannot
  // pass by accident.
  auto t = Table({30, 45, 25});
  struct Case {
    float r;
    int previous;
    int row;
  } cases[] = {{1, 2, 0}, {30, 2, 0}, {30.01f, 0, 1}, {75, 0, 1}, {75.5f, 0, 2}, {100, 0, 2}};
  for (const auto& c : cases) EXPECT_EQ(EnemyMarbleFSM::ChoosePrecision(t, c.r, c.previous), c.row) << c.r;
}

TEST(PrecisionTableTest, ATableBelowOneHundredKeepsThePreviousClassBeyondItsTotal) {
  // The sums are 20 and 50, so 60 and 99 lie beyond the table and return the previous row, while
  // 45 still selects row 1.
  auto t = Table({20, 30});
  EXPECT_EQ(EnemyMarbleFSM::ChoosePrecision(t, 60, 0), 0);  // first shot: the first class
  EXPECT_EQ(EnemyMarbleFSM::ChoosePrecision(t, 99, 1), 1);
  EXPECT_EQ(EnemyMarbleFSM::ChoosePrecision(t, 45, 0), 1);
  EXPECT_EQ(EnemyMarbleFSM::ChoosePrecision({}, 10, 0), 0);
}

TEST(PrecisionTableTest, TableChecksNameEmptyTablesAndWrongTotals) {
  auto empty = EnemyMarbleFSM::CheckTable({});
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_STREQ(empty[0], "The precision List needs at least one item");
  auto wrong = EnemyMarbleFSM::CheckTable(Table({50, 40}));
  ASSERT_EQ(wrong.size(), 1u);
  EXPECT_STREQ(wrong[0], "The final sum of all probabilities is not 100.0%");
  EXPECT_TRUE(EnemyMarbleFSM::CheckTable(Table({30, 45, 25})).empty());
}

TEST(WinnerTest, TheFirstSideWithTheMostPointsWinsSoTheChildWinsEqualPoints) {
  using Marbles::Turn;
  using Marbles::Competitor;
  auto turns = [](int child, int wolf) {
    return std::vector<Turn>{{Competitor::Player, child, {}}, {Competitor::Wolf, wolf, {}}};
  };
  EXPECT_EQ(Marbles::Controller::FindWinner(turns(5, 5)), 0);
  EXPECT_EQ(Marbles::Controller::FindWinner(turns(2, 5)), 1);
  EXPECT_EQ(Marbles::Controller::FindWinner(turns(5, 1)), 0);
  // With no turns there is no index to return, hence -1.
  EXPECT_EQ(Marbles::Controller::FindWinner({}), -1);
}

}  // namespace
