/*
 * Checks the static Random interface: seeded draws repeat, both bounds are included and may come
 * in either order, and scripted values are served before generated ones. The seed and the queue of
 * scripted values outlive a test, so each test seeds or scripts what it relies on and uses up or
 * clears its script before it ends.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "platform/Random.h"

using platform::Random;

namespace {

std::vector<int> draws(int count, int lo, int hi) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(Random::uniform(lo, hi));
  return out;
}

TEST(Random, SameSeedSameDraws) {
  Random::seed(42);
  const auto first = draws(50, 1, 1000);
  Random::seed(42);
  EXPECT_EQ(draws(50, 1, 1000), first);
  Random::seed(43);
  EXPECT_NE(draws(50, 1, 1000), first);
}

TEST(Random, DrawsCoverTheClosedRangeAndNothingElse) {
  Random::seed(7);
  // With 2000 draws over six values, the chance of missing one is practically nil, so a gap means
  // a wrong bound.
  std::set<int> seen;
  for (int v : draws(2000, -2, 3)) seen.insert(v);
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2, 3}));
  EXPECT_EQ(Random::uniform(5, 5), 5);
}

TEST(Random, ReversedBoundsAreSwapped) {
  Random::seed(1);
  for (int v : draws(200, 10, 1)) {
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 10);
  }
  // Only the swapped range [1, 10] can accept this 10; taken literally, no value is both >= 10 and
  // <= 1.
  Random::script({10});
  EXPECT_EQ(Random::uniform(10, 1), 10);
}

TEST(Random, ScriptedDrawsComeFirstInOrderThenTheGenerator) {
  Random::seed(3);
  const auto unscripted = draws(3, 1, 100);
  Random::seed(3);
  Random::script({7, 1});
  // A second script is appended, not substituted: 7, 1 and 100 are now pending.
  Random::script({100});
  EXPECT_EQ(Random::pendingScripted(), 3u);
  EXPECT_EQ(Random::uniform(1, 100), 7);
  EXPECT_EQ(Random::uniform(1, 10), 1);
  EXPECT_EQ(Random::uniform(1, 100), 100);
  EXPECT_EQ(Random::pendingScripted(), 0u);
  // The script does not consume the generator.
  EXPECT_EQ(draws(3, 1, 100), unscripted);
}

TEST(Random, ScriptedDrawOutsideTheAskedRangeNamesBoth) {
  Random::script({12, 4});
  try {
    Random::uniform(1, 10);
    FAIL() << "a draw outside the range was accepted";
  } catch (const std::logic_error& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("12"), std::string::npos) << what;
    EXPECT_NE(what.find("[1, 10]"), std::string::npos) << what;
  }
  // The faulty draw is used up; the script goes on with the next one.
  EXPECT_EQ(Random::uniform(1, 10), 4);
}

TEST(Random, ClearScriptDropsPendingDraws) {
  Random::script({1, 2, 3});
  Random::clearScript();
  EXPECT_EQ(Random::pendingScripted(), 0u);
  Random::seed(9);
  const int v = Random::uniform(50, 60);
  EXPECT_GE(v, 50);
  EXPECT_LE(v, 60);
}

}  // namespace
