// The business dialogs on the real main screen: every work button opens its dialog, a run that
// buys all three goals ends through the end-now offer to a win, money goes into each deposit and
// back, and thousands of random taps through the business dialogs keep the run sound.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "app/models/Dialogs/LijiJieShuDialog.h"
#include "app/models/Dialogs/WinDialog.h"
#include "app/models/Dialogs/YewuDialogs/HoldCountDialog.h"
#include "app/models/Dialogs/YewuDialogs/KucunDialog.h"
#include "app/models/Dialogs/YewuDialogs/LicaiDialog.h"
#include "app/models/Dialogs/YewuDialogs/MaifangDialog.h"
#include "app/models/Dialogs/YewuDialogs/PaomeiDialog.h"
#include "app/models/Dialogs/YewuDialogs/XuancheDialog.h"
#include "app/models/Dialogs/YewuDialogs/YuleDialog.h"
#include "app/models/GameGoal/GameGoal.h"
#include "app/models/Mingci/Mingci.h"
#include "app/models/MyApi/MyApi.h"
#include "app/models/PlayerMoney/PlayerCunkuanType.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_chuzu.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_dulvar.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_tuhao.h"
#include "app/models/VeskJiangquan/VeskJiangquan.h"
#include "app/models/Yimai/CheziYimai.h"
#include "app/models/Yimai/FangziYimai.h"
#include "app/models/Yimai/MeiziYimai.h"
#include "main_scene_fixture.h"
#include "platform/ScrollView.h"
#include "support/RandomPlayer.h"
#include "support/RunInvariants.h"

namespace {

// Links a button of the main screen to the query that tells whether its dialog is open and to the
// button that closes that dialog again.
struct WorkButton {
  const char* button;
  bool (*isShown)();
  const char* closeButton;
};

// The closing button differs by dialog: the first three use Button_guanbi, the three shopping
// lists use Button_likai.
const WorkButton kWorkButtons[] = {
    {"Button_yinhang", LicaiDialog::isDialogShown, "Button_guanbi"},
    {"Button_yiyuan", YuleDialog::isDialogShown, "Button_guanbi"},
    {"Button_zhongjie", KucunDialog::isDialogShown, "Button_guanbi"},
    {"Button_kanfangzi", MaifangDialog::isDialogShown, "Button_likai"},
    {"Button_paomeizi", PaomeiDialog::isDialogShown, "Button_likai"},
    {"Button_xuanchezi", XuancheDialog::isDialogShown, "Button_likai"},
};

using BusinessPlayTest = main_scene_test::MainSceneFixture;

// The disabled state has to be checked before startRun, since the same buttons are expected to
// react once a run is on. Each dialog is closed within its own round, so every isShown result
// belongs to the tap just made.
TEST_F(BusinessPlayTest, EveryWorkButtonOpensItsDialogDuringARunOnly) {
  enter();
  for (const auto& work : kWorkButtons) {
    EXPECT_FALSE(h->find<platform::Button>(work.button)->isEnabled()) << work.button;  // outside a run
  }
  startRun();
  for (const auto& work : kWorkButtons) {
    SCOPED_TRACE(work.button);
    ASSERT_TRUE(h->tap(work.button));
    EXPECT_TRUE(work.isShown());
    ASSERT_TRUE(h->tap(work.closeButton));
    EXPECT_FALSE(work.isShown());
  }
}

// Buys one tier of each goal type in turn. The end-now offer must stay away until the third
// purchase, which is why its absence is checked at the start of every round.
TEST_F(BusinessPlayTest, ARunThatBuysHouseCarAndDateEndsThroughTheOfferToAWin) {
  enter();
  startRun();
  // Enough cash for all three purchases, so no refusal interrupts the sequence of taps.
  setMoney(2e9, 0);
  const int rankBefore = Mingci::get();
  const int vouchersBefore = VeskJiangquan::get();
  const struct {
    const char* workButton;
    int tier;
  } goals[] = {{"Button_kanfangzi", 10}, {"Button_xuanchezi", 7}, {"Button_paomeizi", 3}};
  for (const auto& goal : goals) {
    SCOPED_TRACE(goal.workButton);
    EXPECT_FALSE(LijiJieShuDialog::isDialogShown());
    ASSERT_TRUE(h->tap(goal.workButton));
    // Scrolls the tier into view, as a finger would.
    const float step = h->find("Button_L1")->position().y - h->find("Button_L2")->position().y;
    // `step` is the distance between two neighbouring rows, positive because L1 has the larger y.
    // Tier 10 therefore scrolls by nine steps and tier 3 by two.
    h->find<platform::ScrollView>("ScrollView_13")->setScrollOffset({0, step * static_cast<float>(goal.tier - 1)});
    ASSERT_TRUE(h->tap("Button_L" + std::to_string(goal.tier)));
    // The first button asks to buy the selected tier, the second confirms it.
    ASSERT_TRUE(h->tap("Button_goumai"));
    ASSERT_TRUE(h->tap("Button_queding"));
    // After the third purchase the offer is open and the list must stay beneath it, so the list is
    // only left while goals are missing.
    if (!GameGoal::hasReachGoal()) {
      ASSERT_TRUE(h->tap("Button_likai"));
    }
  }
  EXPECT_EQ(GameGoal::getFangzi_index(), 10);
  EXPECT_EQ(GameGoal::getChezi_index(), 7);
  EXPECT_EQ(GameGoal::getMeizi_index(), 3);
  EXPECT_TRUE(FangziYimai::get_I(10) && CheziYimai::get_I(7) && MeiziYimai::get_I(3));
  ASSERT_TRUE(LijiJieShuDialog::isDialogShown());
  EXPECT_TRUE(PaomeiDialog::isDialogShown()) << "the list stays under the offer";

  ASSERT_TRUE(h->tap("Button_jieshu_youxi"));
  EXPECT_TRUE(WinDialog::isDialogShown());
  EXPECT_FALSE(GameState::isInPlay());
  // A smaller number is a better rank, so winning has to lower it.
  EXPECT_LT(Mingci::get(), rankBefore);
  EXPECT_EQ(VeskJiangquan::get(), vouchersBefore + 5000);
  auto saved = platform::SaveFacility::load();
  ASSERT_TRUE(saved);
  // The getters count tiers from 1 but the saved arrays from 0: house tier 10 is at index 9, car
  // tier 7 at index 6 and date tier 3 at index 2.
  EXPECT_EQ((*saved)["fangzi_yimai_"][9], true);
  EXPECT_EQ((*saved)["chengjiu_chezi_"][6], 1);
  EXPECT_EQ((*saved)["chengjiu_meizi_"][2], 1);
}

TEST_F(BusinessPlayTest, AllMoneyGoesIntoEachDepositAndBack) {
  // One press of a deposit or withdrawal button: the money before it, then the kind, the amounts
  // and the three label texts expected after it.
  struct Case {
    double cash, deposit;
    const char* button;
    int kind;  // PlayerCunkuanType after the press
    double cashAfter, depositAfter;
    const char* bank;
    const char* p2p;
    const char* stocks;
  };
  // A deposit moves all the cash on top of what is already there, so 2000 and 10000 become 0 and
  // 12000. A withdrawal does the reverse, turning 3000 and 9000 into 12000 and 0. Depositing
  // nothing still switches the kind, and a second press changes nothing more.
  const Case cases[] = {
      {8000, 0, "Button_P2P_cun", PlayerCunkuanType::P2P, 0, 8000, "0", "8000", "0"},
      {2000, 10000, "Button_gupiao_cun", PlayerCunkuanType::GUPIAO, 0, 12000, "0", "0", "12000"},
      {0, 0, "Button_yinhang_cun", PlayerCunkuanType::YINHANG, 0, 0, "0", "0", "0"},
      {0, 0, "Button_yinhang_cun", PlayerCunkuanType::YINHANG, 0, 0, "0", "0", "0"},
      {3000, 9000, "Button_yinhang_qu", PlayerCunkuanType::NO_CUNKUAN, 12000, 0, "0", "0", "0"},
      {3000, 9000, "Button_P2P_qu", PlayerCunkuanType::NO_CUNKUAN, 12000, 0, "0", "0", "0"},
  };
  enter();
  startRun();
  ASSERT_TRUE(h->tap("Button_yinhang"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    setMoney(c.cash, c.deposit);
    // With stocks active before every press, the bank and P2P withdrawals also show that either
    // button empties the deposit of another kind.
    PlayerCunkuanType::setType_Gupiao();  // whichever kind was active before
    ASSERT_TRUE(h->tap(c.button));
    EXPECT_EQ(PlayerMoney::getPlayerMoney(), c.cashAfter);
    EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), c.depositAfter);
    // The kind can only be asked for one at a time; when none of the three answers yes, there is
    // no deposit.
    const int kind = PlayerCunkuanType::isType_Yinhang()  ? PlayerCunkuanType::YINHANG
                     : PlayerCunkuanType::isType_P2P()    ? PlayerCunkuanType::P2P
                     : PlayerCunkuanType::isType_Gupiao() ? PlayerCunkuanType::GUPIAO
                                                          : PlayerCunkuanType::NO_CUNKUAN;
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(text("Label_yinhang_money"), c.bank);
    EXPECT_EQ(text("Label_P2P_money"), c.p2p);
    EXPECT_EQ(text("Label_gupiao_money"), c.stocks);
    // These two labels group digits in fours, so 12000 reads "1,2000", while the three labels
    // above show it plainly as "12000".
    EXPECT_EQ(text("Label_xianjin"), MyApi::splitEach4Bits(c.cashAfter));
    EXPECT_EQ(text("Label_cunkuan"), MyApi::splitEach4Bits(c.depositAfter));
  }
  // Opening shows the total money under the active kind, not the deposit alone.
  ASSERT_TRUE(h->tap("Button_yinhang_cun"));
  ASSERT_TRUE(h->tap("Button_guanbi"));
  PlayerMoney::addPlayerMoney(5000);  // earned after the deposit, for example by a sale
  ASSERT_TRUE(h->tap("Button_yinhang"));
  // The last row left 12000 in cash, which the deposit press moved over. The 5000 earned since is
  // still cash, and the label adds both to 17000.
  EXPECT_EQ(text("Label_yinhang_money"), "17000");
  ASSERT_TRUE(h->tap("Button_help"));
  ASSERT_TRUE(h->tap("Button_guanbi"));  // the help page's
  EXPECT_TRUE(LicaiDialog::isDialogShown());
}

// The random walk of the main screen, counting the business dialogs it reached.
class BusinessRandomTapTest : public main_scene_test::MainSceneFixture, public ::testing::WithParamInterface<int> {};

// Takes up to 20000 random steps per seed and stops at the first one that breaks a rule, so the
// reported taps lead straight up to the problem.
TEST_P(BusinessRandomTapTest, InvariantsHoldThroughEveryBusinessDialog) {
  constexpr int kTaps = 20000;
  const int seed = GetParam();
  enter(540, 960, seed);
  VeskJiangquan::set(250000);
  test_support::RandomPlayer player(*h, seed);
  std::deque<std::string> recent;
  for (int tap = 1; tap <= kTaps; ++tap) {
    // The step returns a description of what it tapped. An empty one means that nothing could be
    // tapped, which counts as a failure because a player would be stuck.
    const std::string what = player.step();
    recent.push_back(what.empty() ? "(nothing could be tapped)" : what);
    // Twelve taps are enough context for the message and keep the memory small over a long walk.
    if (recent.size() > 12) recent.pop_front();
    h->advance(0.05f, 0.05f);
    // These ranges are checked here in addition to the shared run invariants.
    const bool holdsInRange = Warehouse_Ewai_dulvar::get_dulvar_huocang() >= 0 &&
                              Warehouse_Ewai_chuzu::getOwned_dulvar_huocang() <= 100 &&
                              Warehouse_Ewai_tuhao::get_tuhao_huocang() >= 0;
    // Any line in the log fails the walk too, even when the state itself still looks right.
    if (what.empty() || !holdsInRange || !test_support::runInvariantViolations().empty() || !h->log().empty()) {
      std::string story;
      for (const auto& r : recent) story += "\n  " + r;
      // Reports the violated invariants one by one. It has to come before FAIL, which returns from
      // the test.
      test_support::expectRunInvariants("seed " + std::to_string(seed) + ", tap " + std::to_string(tap));
      FAIL() << "seed " << seed << ", tap " << tap << (holdsInRange ? "" : ", holds out of range")
             << (h->log().empty() ? "" : ", logged: " + h->log().front()) << "; the last taps:" << story;
    }
  }
  // Guards against a walk that passes because it never got into the dialogs: each of these
  // controls must have been tapped at least once.
  for (const char* name : {"Button_yinhang_cun", "Button_gupiao_qu", "Button_add2_b2", "Button_zuyong", "Button_chuzu",
                           HoldCountDialog::kEntryBox, "Button_L1", "Button_goumai", "Button_help"})
    EXPECT_GT(player.tapped().count(name) ? player.tapped().at(name) : 0, 0) << name << " never tapped";
  auto stored = platform::SaveFacility::load();
  ASSERT_TRUE(stored && stored->is_object());
  // The key may be absent from the save, so its range is only checked when it is there.
  if (stored->contains("dulvar_huocang")) {
    EXPECT_GE((*stored)["dulvar_huocang"].get<long long>(), 0);
    EXPECT_LE((*stored)["dulvar_huocang"].get<long long>(), 100);
  }
}

// The seed feeds both the game and the random player and appears in the failure message, so a
// failing walk can be repeated.
INSTANTIATE_TEST_SUITE_P(Seeds, BusinessRandomTapTest, ::testing::Values(11, 12, 13));

}  // namespace
