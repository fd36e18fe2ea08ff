// Thousands of random taps on the live main screen, on several seeds: whatever button, slot or
// entry box is on screen at the moment (any dialog included) gets tapped, and random texts are
// typed into the entry boxes. After every tap the run's invariants hold; nothing is logged (every
// log line of the game is a fault); and the save file reads back valid at the end.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/models/GameDataRW/GameDataRW.h"
#include "app/models/GameTime/GameTime.h"
#include "app/models/TeachState/TeachState.h"
#include "app/models/VeskJiangquan/VeskJiangquan.h"
#include "main_scene_fixture.h"
#include "support/RandomPlayer.h"
#include "support/RunInvariants.h"

namespace {

constexpr int kTapsPerSeed = 20000;

// Saved values are booleans, whole numbers from 0 up, or arrays of them: what the reads accept.
bool isValidRecord(const nlohmann::json& v) {
  if (v.is_boolean()) return true;
  if (v.is_number_integer()) return v.get<long long>() >= 0;
  if (v.is_array()) {
    for (const auto& e : v)
      if (!isValidRecord(e)) return false;
    return true;
  }
  return false;
}

// The tutorial's own invariants: while it runs, exactly one of its pages is on screen and at
// most its one week has passed since it began (the settings may start it in the middle of a run,
// whose week stands until the tutorial's own run starts); once it is over, none of its pages is
// left. `startWeek` is the week the tutorial began at, or its own run's first week.
std::vector<std::string> tutorialViolations(const platform::Node& scene, int startWeek) {
  int pages = 0;
  for (const auto& child : scene.children())
    if (child->name().rfind("TeachScene_", 0) == 0) ++pages;
  std::vector<std::string> out;
  if (TeachState::get() && pages != 1) out.push_back(std::to_string(pages) + " tutorial pages on screen");
  if (TeachState::get() && GameTime::getUsedTime() - startWeek > 1)
    out.push_back("the tutorial passed more than one week");
  if (!TeachState::get() && pages != 0) out.push_back("a tutorial page is left after the tutorial");
  return out;
}

class RandomTapTest : public main_scene_test::MainSceneFixture, public ::testing::WithParamInterface<int> {
 protected:
  // Random taps; stops at the first tap that breaks an invariant, logs a line, or finds nothing
  // on screen to tap (a page waiting for a control that cannot be reached included).
  void walk(test_support::RandomPlayer& player, int seed, int taps) {
    std::deque<std::string> recent;  // the last taps, to tell a failure's story
    int tutorialStartWeek = GameTime::getUsedTime();
    for (int tap = 1; tap <= taps; ++tap) {
      const bool inTutorial = TeachState::get();
      const std::string what = player.step();
      recent.push_back(what.empty() ? "(nothing could be tapped)" : what);
      if (recent.size() > 12) recent.pop_front();
      h->advance(0.05f, 0.05f);
      if (!inTutorial || GameTime::getUsedTime() < tutorialStartWeek) tutorialStartWeek = GameTime::getUsedTime();
      const auto tutorial = tutorialViolations(*h->scene(), tutorialStartWeek);
      if (what.empty() || !test_support::runInvariantViolations().empty() || !h->log().empty() || !tutorial.empty()) {
        std::string story;
        for (const auto& r : recent) story += "\n  " + r;
        test_support::expectRunInvariants("seed " + std::to_string(seed) + ", tap " + std::to_string(tap));
        for (const auto& t : tutorial) ADD_FAILURE() << t;
        FAIL() << "seed " << seed << ", tap " << tap << (h->log().empty() ? "" : ", logged: " + h->log().front())
               << "; the last taps:" << story;
      }
    }
  }

  void expectTheSaveReadsBack() {
    auto stored = platform::SaveFacility::load();
    ASSERT_TRUE(stored && stored->is_object()) << "the save file does not read back";
    for (const auto& [key, value] : stored->items()) EXPECT_TRUE(isValidRecord(value)) << key << " = " << value;
    EXPECT_TRUE(stored->contains("vesk_Jiangquan")) << "every run start saves the vouchers";
    GameDataRW::readAllData();
    EXPECT_TRUE(h->log().empty()) << "reading the save back logged: " << (h->log().empty() ? "" : h->log().front());
  }
};

TEST_P(RandomTapTest, InvariantsHoldNothingIsLoggedAndTheSaveReadsBack) {
  const int seed = GetParam();
  enter(720, 960, seed);
  VeskJiangquan::set(250000);  // vouchers enough for the start dialog's exchange buttons to act
  test_support::RandomPlayer player(*h, seed);
  walk(player, seed, kTapsPerSeed);
  if (HasFatalFailure()) return;

  // The walk reached the heart of the game, not only the corners of one screen.
  for (const char* name : {"Button_shichang", "Button_mairu", "Button_maichu", "Label_huowu_1_name",
                           "Label_wuhuo_1_name", "EditBox_num"})
    EXPECT_GT(player.tapped().count(name) ? player.tapped().at(name) : 0, 0) << name << " never tapped";
  expectTheSaveReadsBack();
}

// From the first launch ever, through the tutorial: its pages are tapped like anything else, and
// no page ever leaves the player without something to tap.
TEST_P(RandomTapTest, FromAFirstLaunchThroughTheTutorial) {
  const int seed = GetParam();
  enter(720, 960, seed, Launch::First);
  ASSERT_TRUE(TeachState::get());
  test_support::RandomPlayer player(*h, seed);
  walk(player, seed, kTapsPerSeed);
  if (HasFatalFailure()) return;
  EXPECT_FALSE(TeachState::get()) << "the tutorial never ended";
  EXPECT_GT(player.tapped().count("Button_haode"), 0u) << "the end page was never reached";
  expectTheSaveReadsBack();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTapTest, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
