// Random taps on the live main screen reach the settings, the achievements and the list of other
// games in and out of a run, the settings' end, restart and tutorial buttons included. Whatever
// the taps do, the rank number moves only when a result opens, a result opens only during a run
// and at most once per run, and the vouchers move only by a result's reward or at the run start
// dialog.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "app/models/Dialogs/ChengjiuDialog.h"
#include "app/models/Dialogs/GengduoyouxiDialog.h"
#include "app/models/Dialogs/LoseDialog.h"
#include "app/models/Dialogs/SettingsDialog.h"
#include "app/models/Dialogs/StartDialog.h"
#include "app/models/Dialogs/WinDialog.h"
#include "app/models/GameState/GameState.h"
#include "app/models/Mingci/Mingci.h"
#include "app/models/ResultJudger/ResultJudger.h"
#include "app/models/VeskJiangquan/VeskJiangquan.h"
#include "main_scene_fixture.h"
#include "support/RandomPlayer.h"
#include "support/RunInvariants.h"

namespace {

constexpr int kTapsPerSeed = 15000;

const std::pair<const char*, bool (*)()> kDialogs[] = {
    {"SettingsDialog", SettingsDialog::isDialogShown},
    {"ChengjiuDialog", ChengjiuDialog::isDialogShown},
    {"GengduoyouxiDialog", GengduoyouxiDialog::isDialogShown},
};

// The name part of a step ("EditBox_num <- \"2\"" is EditBox_num).
std::string nameOf(const std::string& step) { return step.substr(0, step.find(' ')); }

class MetaRandomTapTest : public main_scene_test::MainSceneFixture, public ::testing::WithParamInterface<int> {};

TEST_P(MetaRandomTapTest, ReachesTheMetaDialogsAndPaysEachRunOnce) {
  const int seed = GetParam();
  enter(720, 960, seed);
  VeskJiangquan::set(250000);
  test_support::RandomPlayer player(*h, seed);
  std::map<std::string, std::set<bool>> tappedInPlay;  // name -> run states it was tapped in
  std::map<std::string, std::set<bool>> openInPlay;    // dialog -> run states it was seen open in
  std::deque<std::string> recent;
  int resultsThisRun = 0;
  for (int tap = 1; tap <= kTapsPerSeed; ++tap) {
    const bool inPlay = GameState::isInPlay();
    const bool resultShown = WinDialog::isDialogShown() || LoseDialog::isDialogShown();
    const bool startShown = StartDialog::isDialogShown();
    const bool judged = ResultJudger::runHasResult();
    const int rank = Mingci::get();
    const int vouchers = VeskJiangquan::get();

    const std::string what = player.step();
    h->advance(0.05f, 0.05f);
    recent.push_back(what);
    if (recent.size() > 12) recent.pop_front();
    tappedInPlay[nameOf(what)].insert(inPlay);
    for (const auto& [dialog, isShown] : kDialogs)
      if (isShown()) openInPlay[dialog].insert(GameState::isInPlay());

    if (judged && !ResultJudger::runHasResult()) resultsThisRun = 0;  // a new run has started
    const bool resultOpened = !resultShown && (WinDialog::isDialogShown() || LoseDialog::isDialogShown());
    if (resultOpened) ++resultsThisRun;
    const int voucherMove = VeskJiangquan::get() - vouchers;
    std::string fault;
    if (what.empty()) fault = "nothing could be tapped";
    if (resultOpened && !inPlay) fault = "a result outside a run";
    if (resultsThisRun > 1) fault = "a second result for one run";
    if (Mingci::get() != rank && !resultOpened) fault = "the rank number moved without a result";
    if (voucherMove != 0 && !startShown && !StartDialog::isDialogShown() &&
        !(resultOpened && (voucherMove == WinDialog::REWARD || voucherMove == LoseDialog::REWARD)))
      fault = "the vouchers moved by " + std::to_string(voucherMove) + " outside a result and the start dialog";
    if (!fault.empty() || !test_support::runInvariantViolations().empty()) {
      std::string story;
      for (const auto& r : recent) story += "\n  " + r;
      test_support::expectRunInvariants("seed " + std::to_string(seed) + ", tap " + std::to_string(tap));
      FAIL() << "seed " << seed << ", tap " << tap << ": " << fault << "; the last taps:" << story;
    }
  }

  // In a run and outside one: the settings and the dialogs they lead to.
  for (const auto& [dialog, isShown] : kDialogs) EXPECT_EQ(openInPlay[dialog], (std::set<bool>{false, true})) << dialog;
  for (const char* name : {"Button_settings_main", "Button_guanbi_yinyue"})
    EXPECT_EQ(tappedInPlay[name], (std::set<bool>{false, true})) << name;
  for (const char* name : {"Button_guanbi_shengyin", "Button_dulvar_jilu", "Button_gengduo_youxi", "Button_jieshu_youxi", "Button_chongxin_kaishi", "Button_youxi_jiaocheng", "Button_likai",
                           "Button_chezi", "Button_caifubang", "Button_game3", "Button_buy_game7"})
    EXPECT_FALSE(tappedInPlay[name].empty()) << name << " never tapped";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MetaRandomTapTest, ::testing::Values(13, 14, 16));

}  // namespace
