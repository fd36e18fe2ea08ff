// Whole runs played headless through the model operations that the screens and dialogs use,
// with seeded draws, checking after every step what must always hold.
#include <gtest/gtest.h>

#include <random>

#include "app/controllers/Game.h"
#include "app/models/Chengjiu/Chengjiu_chezi.h"
#include "app/models/Dialogs/LoseDialog.h"
#include "app/models/Chengjiu/Chengjiu_fangzi.h"
#include "app/models/Chengjiu/Chengjiu_meizi.h"
#include "app/models/GameGoal/GameGoal.h"
#include "app/models/GameTime/GameTime.h"
#include "app/models/Jiankang_Mingsheng/Jiankang_Mingsheng.h"
#include "app/models/JinrongShichang/JinrongShichang.h"
#include "app/models/PlayerInfo/PlayerInfo_Jiankang_data.h"
#include "app/models/PlayerInfo/PlayerInfo_mingsheng_data.h"
#include "app/models/PlayerMoney/PlayerCunkuan.h"
#include "app/models/PlayerMoney/PlayerCunkuanType.h"
#include "app/models/TierInfo/CheziInfo.h"
#include "app/models/TierInfo/FangziInfo.h"
#include "app/models/TierInfo/MeiziInfo.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_chuzu.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_dulvar.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_tuhao.h"
#include "app/models/VeskJiangquan/VeskJiangquan.h"
#include "app/models/Yimai/CheziYimai.h"
#include "app/models/Yimai/FangziYimai.h"
#include "app/models/Yimai/MeiziYimai.h"
#include "app/models/Yule_playedData/Yule_playedData.h"
#include "model_fixture.h"

namespace {

using model_test::ModelFixture;
using model_test::purchase;
using model_test::sale;
using model_test::unitsHeld;

// A simulated player runs two whole games of 52 weeks on the model, without tapping through the
// screens. Each week the market ticks, then the player trades, deals in holds, invests or rests,
// and buys goals; checkInvariants() follows each of these steps. The player's random choices are
// drawn apart from the game's draws, so both repeat for a given seed. Each operation has to update
// the model and its label together, since the invariants compare the two. The counters at the end
// prove that the random play really reached purchases, sales, refusals, rent-outs and goals.
class WholeRunTest : public ModelFixture, public ::testing::WithParamInterface<unsigned> {
 protected:
  // The player's choices come from a generator of their own, so the game's draws stay its own.
  int choose(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(player); }
  // Draws 1 to 100, so chance(10) holds for 1 to 10. Each call uses up a draw, also where the
  // answer is false, so adding or moving a call changes the rest of the play for that seed.
  bool chance(int percent) { return choose(1, 100) <= percent; }

  void checkInvariants(const std::string& step) {
    // Puts the step's name into the failures below, next to the week that playRun() traces.
    SCOPED_TRACE(step);
    EXPECT_GE(PlayerMoney::getPlayerMoney(), 0);
    EXPECT_GE(PlayerCunkuan::getPlayerCunkuan(), 0);
    // Each hold is either free or filled. An operation that changes the total, the free space or
    // the goods without its counterpart breaks this sum.
    EXPECT_EQ(Warehouse_kefang_cnt::getKefangCnt() + unitsHeld(), Warehouse_kefang_cnt::getAll_huocang_cnt());
    EXPECT_GE(Warehouse_kefang_cnt::getKefangCnt(), 0);
    int kinds = 0;
    while (WarehouseBgData::getIndex_I_Item(kinds + 1)) ++kinds;
    EXPECT_LE(kinds, 5);
    // With two kinds held, counts must exist at 1 and 2 and be missing at 3 to 5.
    for (int i = 1; i <= 5; ++i) {
      const bool held = i <= kinds;
      EXPECT_EQ(Warehouse_ItemsCnt::getCnt_Index_I(i).has_value(), held) << "the lists stay aligned";
      if (held) {
        EXPECT_GE(*Warehouse_ItemsCnt::getCnt_Index_I(i), 1);
        // Looking up the goods of entry i has to lead back to i. Were a kind held in two entries,
        // one of them would get the other's index.
        EXPECT_EQ(WarehouseBgData::isItemInWarehouse(WarehouseBgData::getIndex_I_Item(i)), i) << "held once";
      }
    }
    for (int v : {PlayerInfo_Jiankang_data::get_jiankang(), PlayerInfo_mingsheng_data::get_mingsheng()}) {
      EXPECT_GE(v, 1);
      EXPECT_LE(v, 100);
    }
    EXPECT_EQ(GameTime::getUsedTime() + GameTime::getLeftTime(), 52);
    // Counts the holds rented out as well, so renting some out makes no room to buy beyond the
    // limit.
    EXPECT_LE(Warehouse_Ewai_chuzu::getOwned_dulvar_huocang(), Warehouse_Ewai_dulvar::max_dulvar_huocang_);
    // Any step that changes the capacity has to refresh the label before it ends.
    EXPECT_EQ(text("Label_rongliang_zongshu"), Warehouse_kefang_cnt::get_Kefang_Bili_Label());
  }

  // The start dialog and its start button.
  void startRun() {
    // Comes before the vouchers are exchanged, so that their cash is added to the starting money
    // and not reset with it.
    PlayerTotalMoney::initAllMoney();
    // Vouchers into cash: one step of 100,000 and one of 1,000 when there are enough.
    if (VeskJiangquan::isMoreThan10wan()) {
      VeskJiangquan::minus(100000);
      PlayerMoney::addPlayerMoney(100000);
    }
    // Not an else: one start can make both exchanges and gain 101,000.
    if (VeskJiangquan::isMoreThan1000()) {
      VeskJiangquan::minus(1000);
      PlayerMoney::addPlayerMoney(1000);
    }
    GameState::setGamePlay();
    Game::start(*stage);
    stage->showBottom_shichang();
    stage->setWorkButtonsEnable();
    checkInvariants("run start");
  }

  // The market button.
  void weekTick() {
    MarketBgData::itemsChangeOnce(*stage);
    TopInfo::passOneWeek(*stage);
    JinrongShichang::change(*stage);
    Jiankang_Mingsheng::change(*stage);
    // The titles have to be collected before closeAllNews() removes the news.
    const auto titles = newsTitles();
    EXPECT_LE(std::count(titles.begin(), titles.end(), "市场动态"), 1) << "one single news a week at most";
    closeAllNews();
  }

  // In the last week the player sells every listed goods and buys nothing more.
  void trade(bool lastWeek) {
    // Goes from the last entry to the first, because selling an entry out moves the later ones up.
    // Counting upwards would skip the entry that moved into the gap.
    for (int k = 5; k >= 1; --k) {
      const auto goods = WarehouseBgData::getIndex_I_Item(k);
      if (!goods) continue;
      // A player who sells dear, and now and then on a whim.
      const bool dear = goods->getPrice() > Warehouse_AverPrice::getAverPrice_Index_I(k) * 3 / 2;
      // Goods above one and a half times their average are sold with 90% + 10% * 10% = 91%, others
      // with 10%. At an average of 101 the integer limit is 303 / 2 = 151, so 152 counts as dear.
      if (!lastWeek && !(dear && chance(90)) && !chance(10)) continue;
      const int held = *Warehouse_ItemsCnt::getCnt_Index_I(k);
      // One time in ten asks for one unit too many, to reach the stock refusal. choose(1, held)
      // needs held to be at least 1, which checkInvariants() guarantees.
      const int n = lastWeek ? held : chance(10) ? held + 1 : choose(1, held);
      const bool listed = MarketBgData::canSellItem_kind(goods) != -1;
      const double cash = PlayerMoney::getPlayerMoney();
      const std::string refusal = sale(k, n);
      // A sale must succeed exactly when the goods is listed and the stock suffices; both were
      // worked out before the call, as the sale changes the stock.
      EXPECT_EQ(refusal.empty(), listed && n <= held) << refusal;
      if (refusal.empty()) {
        EXPECT_EQ(PlayerMoney::getPlayerMoney(), cash + double(goods->getPrice()) * n);
        ++sales;
      }
      checkInvariants("sale");
    }
    // No tries in the last week, since goods bought then could not be sold any more.
    for (int tries = lastWeek ? 0 : choose(0, 3); tries > 0; --tries) {
      const auto goods = MarketBgData::getIndex_I_Item(choose(1, 5));
      if (goods->getPriceChangedType() != ItemBase::TYPE_LOW && !chance(20)) continue;  // buys cheap mostly
      const int afford = PlayerTotalMoney::getMaxAffordNum(goods->getPrice());
      // What money and space both allow: affording 12 with 8 holds free gives 8.
      const int fit = std::min(afford, Warehouse_kefang_cnt::getKefangCnt());
      // With a fit of 8, 15% of the tries ask for 9 to 13, which must be refused, and the rest for
      // 1 to 8. With a fit of 0 it asks for 1, because choose(1, 0) would be an invalid range.
      const int n = chance(15) ? fit + choose(1, 5) : (fit > 0 ? choose(1, fit) : 1);
      const double total = PlayerTotalMoney::getPlayerTotalMoney();
      const int units = unitsHeld();
      const std::string refusal = purchase(goods, n);
      if (refusal.empty()) {
        EXPECT_EQ(PlayerTotalMoney::getPlayerTotalMoney(), total - double(goods->getPrice()) * n);
        EXPECT_EQ(unitsHeld(), units + n);
        ++purchases;
      } else {
        // The refusal itself is not predicted, since a sixth kind is refused even when money and
        // space suffice. What is checked is that nothing was spent or stored.
        ++refusals;
        EXPECT_EQ(PlayerTotalMoney::getPlayerTotalMoney(), total) << "a refusal changes nothing";
        EXPECT_EQ(unitsHeld(), units);
      }
      checkInvariants("purchase");
    }
  }

  void holdBusiness() {
    if (chance(10)) {  // rent holds for this run, once rich enough
      const int n = choose(1, 5);
      if (PlayerTotalMoney::getPlayerTotalMoney() > 200000 && PlayerTotalMoney::canAffordNum(10000, n)) {
        // Rented holds raise the maximum and the free space together.
        Warehouse_kefang_cnt::add_MaxkefangCnt(n);
        Warehouse_kefang_cnt::add_kefangCnt(n);
        Warehouse::set_KeyongBili_Label();
        ASSERT_TRUE(PlayerTotalMoney::minusPlayerTotalMoney(10000.0 * n));
        PlayerInfo::updatePlayerTotalMoney();
      }
    }
    if (chance(5)) {  // buy earned holds
      const int n = choose(1, 3);
      if (PlayerTotalMoney::canAffordNum(1000000, n) && Warehouse_Ewai_dulvar::can_add_dulvar_huocang(n)) {
        Warehouse_Ewai_dulvar::add_dulvar_huocang(n);
        // Only the free space is raised by hand here; the total already includes the earned holds
        // through their own count.
        Warehouse_kefang_cnt::add_kefangCnt(n);
        Warehouse::set_KeyongBili_Label();
        ASSERT_TRUE(PlayerTotalMoney::minusPlayerTotalMoney(1000000.0 * n));
        PlayerInfo::updatePlayerTotalMoney();
      }
    }
    if (chance(10)) {  // rent extra holds out, only free ones
      const int n = choose(1, 3);
      // Having enough extra holds is not enough: they must also be empty. With 2 free, renting out
      // 3 would push the free space below 0.
      if (Warehouse_Ewai::canChuzu_EwaiHuocang(n) && n <= Warehouse_kefang_cnt::getKefangCnt()) {
        // The rent-out is recorded before the counts shrink; endRun() later restores them from
        // that record.
        Warehouse_Ewai_chuzu::save(n);
        Warehouse_Ewai::minusChuzu_EwaiHuocang(n);
        Warehouse_kefang_cnt::minus_kefangCnt(n);
        Warehouse::set_KeyongBili_Label();
        PlayerMoney::addPlayerMoney(5000.0 * n);
        PlayerInfo::updatePlayerTotalMoney();
        ++rentOuts;
      }
    }
    checkInvariants("holds");
  }

  void investAndRest() {
    if (chance(15)) {
      PlayerTotalMoney::saveMoney_to_yinhang();
      // The money goes to the bank first, then one of three deposit types is chosen at random.
      const int kind = choose(1, 3);
      if (kind == 1) PlayerCunkuanType::setType_Yinhang();
      if (kind == 2) PlayerCunkuanType::setType_P2P();
      if (kind == 3) PlayerCunkuanType::setType_Gupiao();
      PlayerInfo::updatePlayerTotalMoney();
    } else if (chance(10)) {
      PlayerTotalMoney::getMoney_from_yinhang();
      PlayerInfo::updatePlayerTotalMoney();
    }
    const int activity = choose(1, 9);
    // Starting from as much as 95, a gain of up to 10 would give 105, so this also tests that the
    // value stops at 100. An activity already marked as played is passed over.
    if (PlayerInfo_Jiankang_data::get_jiankang() < 96 && !Yule_playedData::is_played(activity) &&
        PlayerTotalMoney::canAffordNum(1000, 1)) {
      ASSERT_TRUE(PlayerTotalMoney::minusPlayerTotalMoney(1000));
      PlayerInfo_Jiankang_data::add(choose(1, 10));
      PlayerInfo_mingsheng_data::add(choose(1, 10));
      Yule_playedData::set_played(activity);
      PlayerInfo::updatePlayerTotalMoney();
      PlayerInfo::update_jiangkan_xinyu();
    }
    checkInvariants("invest and rest");
  }

  // In the last week the player buys whatever goal the money still affords.
  void buyGoals(bool lastWeek) {
    // Function pointers let one loop run the same purchase steps for all three goals.
    struct Kind {
      double (*price)(int);
      bool (*canAfford)(int);
      bool (*reached)();
      void (*reach)(int);
      void (*everBought)(int);
      void (*count)(int);
      int (*counted)(int);
    };
    // The order must follow the members of Kind. reach, everBought and count share one signature,
    // so swapping them would still compile.
    const Kind kinds[] = {
        {FangziInfo::getFangzi_price_I, FangziInfo::canAffordFangzi_I, GameGoal::isFangzi_GoalReached,
         GameGoal::setFangzi_GoalReached, FangziYimai::set_I_true, Chengjiu_fangzi::addIndex_One,
         Chengjiu_fangzi::getIndex_Value},
        {CheziInfo::getChezi_price_I, CheziInfo::canAffordChezi_I, GameGoal::isChezi_GoalReached,
         GameGoal::setChezi_GoalReached, CheziYimai::set_I_true, Chengjiu_chezi::addIndex_One,
         Chengjiu_chezi::getIndex_Value},
        {MeiziInfo::getMeizi_price_I, MeiziInfo::canAffordMeizi_I, GameGoal::isMeizi_GoalReached,
         GameGoal::setMeizi_GoalReached, MeiziYimai::set_I_true, Chengjiu_meizi::addIndex_One,
         Chengjiu_meizi::getIndex_Value},
    };
    for (const auto& kind : kinds) {
      // A goal is bought once a run. In the last week it is tried for certain, otherwise with 30%.
      if (kind.reached() || !(lastWeek || chance(30))) continue;
      // Tries tier 10 first and stops at the first one the money covers, so each kind costs at
      // most one purchase here.
      for (int tier = 10; tier >= 1; --tier) {
        if (!kind.canAfford(tier)) continue;
        // Read again for each kind, because the one before may have spent money.
        const double total = PlayerTotalMoney::getPlayerTotalMoney();
        ASSERT_TRUE(PlayerTotalMoney::minusPlayerTotalMoney(kind.price(tier)));
        EXPECT_EQ(PlayerTotalMoney::getPlayerTotalMoney(), total - kind.price(tier));
        // Compared as a difference, since the count need not start at 0: an earlier run may have
        // added to it.
        const int before = kind.counted(tier);
        kind.reach(tier);
        kind.everBought(tier);
        kind.count(tier);
        EXPECT_EQ(kind.counted(tier), before + 1);
        PlayerInfo::updatePlayerTotalMoney();
        ++goals;
        break;
      }
    }
    checkInvariants("goals");
  }

  // The end dialogs: pause, judge, and the holds rented out come back from the saved counts.
  void endRun() {
    // A run gets here either lost, with the lose dialog open and play paused, or at the end of the
    // year, still in play.
    if (LoseDialog::isDialogShown()) {
      // A suicide has ended the run already; the player closes its lose dialog.
      EXPECT_FALSE(GameState::isInPlay()) << "the lose dialog pauses the run";
      // Loops over a copy, because removeFromParent() changes the stage's own list of children.
      for (auto child : std::vector<platform::Node::Ptr>(stage->children()))
        if (child->findByName("Button_chongxin_kaishi")) child->removeFromParent();
      // Removing the nodes directly does not go through the dialog's buttons, so the flag is
      // cleared here. Left set, it would make the next endRun() take its run for lost.
      LoseDialog::setDialogNotShown();
    } else {
      EXPECT_TRUE(GameState::isInPlay()) << "the year's end leaves the run in PLAY";
    }
    GameState::setGamePause();
    stage->showBottom_kaishi();
    // Sets the counts to what is owned, on hand plus rented out. The next run start must not add
    // the rented-out holds once more.
    Warehouse_Ewai_dulvar::set_dulvar_huocang(Warehouse_Ewai_chuzu::getOwned_dulvar_huocang());
    Warehouse_Ewai_tuhao::set_tuhao_huocang(Warehouse_Ewai_chuzu::getOwned_tuhao_huocang());
  }

  void playRun() {
    startRun();
    // The call log keeps growing over both runs, so the end button is judged by the increase since
    // this run began.
    const auto endCalls = [&] { return std::count(stage->calls.begin(), stage->calls.end(), "showBottom_jieshu"); };
    const auto before = endCalls();
    for (int week = 1; week <= 52; ++week) {
      SCOPED_TRACE("week " + std::to_string(week));
      weekTick();
      EXPECT_EQ(GameTime::getUsedTime(), week);
      EXPECT_EQ(text("Label_shijian"), std::to_string(week) + "/52");
      // The end bar has to appear in week 52, once, and in no week before.
      EXPECT_EQ(endCalls() - before, week == 52 ? 1 : 0);
      checkInvariants("week tick");
      trade(week == 52);
      holdBusiness();
      investAndRest();
      buyGoals(week == 52);
      // A failed ASSERT leaves only the helper it stands in; without this the run would go on from
      // a half-finished step.
      if (HasFatalFailure()) return;
    }
    endRun();
  }

  // Lives as long as the test, so the second run continues the sequence and makes other choices
  // than the first.
  std::mt19937 player{GetParam()};
  int purchases = 0, sales = 0, refusals = 0, rentOuts = 0, goals = 0;
};

TEST_P(WholeRunTest, TwoRunsKeepEveryInvariant) {
  // Seeds the game's own draws; the player's generator starts from the same number but runs
  // separately.
  platform::Random::seed(GetParam());
  Warehouse_Ewai_tuhao::set_tuhao_huocang(3);
  Warehouse_Ewai_dulvar::set_dulvar_huocang(2);
  // Pays for both exchanges in both runs, 2 * 101,000 = 202,000.
  VeskJiangquan::set(203000);
  playRun();
  const int owned = Warehouse_Ewai_dulvar::get_dulvar_huocang() + Warehouse_Ewai_tuhao::get_tuhao_huocang();
  // The run began with 3 + 2 = 5 extra holds. It may have bought more but can lose none, even if
  // some were rented out.
  EXPECT_GE(owned, 5);
  playRun();
  EXPECT_GE(Warehouse_Ewai_dulvar::get_dulvar_huocang() + Warehouse_Ewai_tuhao::get_tuhao_huocang(), owned)
      << "holds rented out always come back";
  EXPECT_EQ(Warehouse_Ewai_chuzu::getChuzu_dulvar_huocang() + Warehouse_Ewai_chuzu::getChuzu_tuhao_huocang(), 0);
  // The runs really traded: purchases, sales, refusals, rent-outs and goals all happened.
  EXPECT_GT(purchases, 20);
  // These totals cover both runs and must be met by each seed alone, so a change to the order of
  // draws can move them.
  EXPECT_GT(sales, 10);
  EXPECT_GT(refusals, 0);
  EXPECT_GT(rentOuts, 0);
  EXPECT_GT(goals, 0);
}

// Fixed seeds, each a test of its own, so a failure can be repeated by running that one seed.
INSTANTIATE_TEST_SUITE_P(Seeds, WholeRunTest, ::testing::Values(1u, 2u, 3u, 42u, 2024u, 987654321u));

}  // namespace
