// The rank number and the title.
#include <gtest/gtest.h>

#include <set>

#include "app/models/Chenghao/Chenghao.h"
#include "app/models/Mingci/Mingci.h"
#include "platform/Random.h"

namespace {

// Nothing is set first, so the test reads the values as they start. 51326 lies in the band from
// 40000 up, hence title 1.
TEST(RankTest, WithoutASaveTheNumberIs51326WithTitle1) {
  EXPECT_EQ(Mingci::get(), 51326);
  EXPECT_EQ(Chenghao::get(), Chenghao::getTitle(1));
  EXPECT_EQ(Mingci::getAddNum(), 0);
  EXPECT_EQ(Mingci::getMinusNum(), 0);
}

// `lo` and `hi` are both inclusive: the smallest and largest step a win or loss may draw at
// `rank`.
struct StepCase {
  int rank, lo, hi;
};

// The cases sit on both sides of the bounds 10000, 3000, 500 and 100. Each step is scripted, so
// the draw is known: 9999 with step 300 must give 9699.
TEST(RankTest, WinStepsDependOnTheNumberBeforeTheWin) {
  const StepCase cases[] = {{10000, 1000, 5000}, {9999, 300, 800}, {3000, 300, 800}, {2999, 150, 400},
                            {500, 150, 400},     {499, 20, 50},    {100, 20, 50},   {99, 5, 10}};
  for (const auto& c : cases) {
    for (int step : {c.lo, c.hi}) {
      Mingci::set(c.rank);
      platform::Random::script({step});
      Mingci::add();
      EXPECT_EQ(Mingci::getAddNum(), step);
      EXPECT_EQ(Mingci::get(), c.rank - step) << c.rank;
    }
    // One step outside either end must throw, which pins the range exactly and not just the values
    // inside it.
    for (int step : {c.lo - 1, c.hi + 1}) {
      Mingci::set(c.rank);
      platform::Random::clearScript();
      platform::Random::script({step});
      EXPECT_THROW(Mingci::add(), std::logic_error) << c.rank << " cannot draw " << step;
    }
    // The next case must begin with an empty script.
    platform::Random::clearScript();
  }
}

// The first win lands on 1 (6 - 5). The second would give -4, so the number stays.
TEST(RankTest, AWinNeverTakesTheNumberBelow1) {
  Mingci::set(6);
  platform::Random::script({5});
  Mingci::add();
  EXPECT_EQ(Mingci::get(), 1);
  platform::Random::script({5});
  Mingci::add();
  EXPECT_EQ(Mingci::get(), 1);
  EXPECT_EQ(Mingci::getAddNum(), 5) << "the drawn step is still reported";
}

// A loss adds its step, so 1 with step 10 becomes 11. The only bound is at 500.
TEST(RankTest, LossStepsDependOnTheNumberBeforeTheLoss) {
  const StepCase cases[] = {{500, 30, 150}, {499, 5, 10}, {51326, 30, 150}, {1, 5, 10}};
  for (const auto& c : cases) {
    Mingci::set(c.rank);
    platform::Random::script({c.hi});
    Mingci::minus();
    EXPECT_EQ(Mingci::getMinusNum(), c.hi);
    EXPECT_EQ(Mingci::get(), c.rank + c.hi);
    Mingci::set(c.rank);
    platform::Random::script({c.lo - 1});
    EXPECT_THROW(Mingci::minus(), std::logic_error) << c.rank;
    platform::Random::clearScript();
  }
}

// 20000 goes to 19000, 14000 and then 10000. Each number before a win is at least 10000, so all
// three steps fit the 1000 to 5000 range.
TEST(RankTest, SeveralWinsMoveBySeveralDrawsAndOnlyTheLastStepIsKept) {
  Mingci::set(20000);
  platform::Random::script({1000, 5000, 4000});
  Mingci::add();
  Mingci::add();
  Mingci::add();
  EXPECT_EQ(Mingci::get(), 10000);
  EXPECT_EQ(Mingci::getAddNum(), 4000);
}

// A smaller number earns a higher title.
TEST(TitleTest, TheBandsMeetExactlyAtTheirBounds) {
  struct Case {
    int rank, title;
  };
  const Case cases[] = {{100000, 1}, {40000, 1}, {39999, 2}, {30000, 2}, {29999, 3}, {20000, 3}, {19999, 4},
                        {10000, 4},  {9999, 5},  {5000, 5},  {4999, 6},  {1000, 6},  {999, 7},   {100, 7},
                        {99, 8},     {50, 8},    {49, 9},    {10, 9},    {9, 10},    {1, 10}};
  for (const auto& c : cases) {
    Mingci::set(c.rank);
    EXPECT_EQ(Chenghao::get(), Chenghao::getTitle(c.title)) << c.rank;
  }
  // The set merges equal texts, so ten entries prove that no two titles are the same.
  std::set<std::string> titles;
  for (int i = 1; i <= 10; ++i) titles.insert(Chenghao::getTitle(i));
  EXPECT_EQ(titles.size(), 10u);
  EXPECT_EQ(Chenghao::getTitle(0), "");
}

}  // namespace
