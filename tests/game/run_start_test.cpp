// The run start: every per-run model back to a fresh run.
#include <gtest/gtest.h>

#include "app/controllers/Game.h"
#include "app/models/GameGoal/GameGoal.h"
#include "app/models/GameTime/GameTime.h"
#include "app/models/JinrongShichang/Fangjia_zhangdie.h"
#include "app/models/Mingci/Mingci.h"
#include "app/models/PlayerInfo/PlayerInfo_Jiankang_data.h"
#include "app/models/PlayerInfo/PlayerInfo_mingsheng_data.h"
#include "app/models/PlayerMoney/PlayerCunkuan.h"
#include "app/models/TeachState/TeachState.h"
#include "app/models/VeskJiangquan/VeskJiangquan.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_dulvar.h"
#include "app/models/Yule_playedData/Yule_playedData.h"
#include "model_fixture.h"

namespace {

using model_test::ModelFixture;
using model_test::purchase;
using model_test::slotName;

// Game::start leaves the run state to its caller, so the fixture puts every test here in PLAY
// before its body runs.
class RunStartTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    GameState::setGamePlay();  // the start dialog sets PLAY just before the run start
  }
};

// Slots and catalogue entries both count from 1, so slot i must list good i with its fixed price,
// while prices counts from 0: slot 5 is checked against prices[4], "11672".
TEST_F(RunStartTest, ATutorialRunListsGoods1To5AtTheWeek1PricesWithoutADraw) {
  TeachState::set(true);
  platform::Random::clearScript();
  Game::start(*stage);
  expectScriptUsed();
  const char* prices[] = {"1342", "291", "558", "89", "11672"};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(MarketBgData::getIndex_I_Item(i)->getName(), ItemBase::catalogue(i).name);
    EXPECT_EQ(text(slotName("huowu", i, "price")), prices[i - 1]);
  }
  EXPECT_TRUE(news().empty());
}

// The fifteen scripted values are five for the pool, then five pairs of a band and a price. The
// last pair is 1 and 5000, which is why slot 5 must show "5000". A news draw would need a
// sixteenth value.
TEST_F(RunStartTest, ANormalRunRollsTheMarketWithoutTheNewsDraw) {
  // Five pool draws and five price draws, all low-band (news candidates), and no news draw.
  platform::Random::script({1, 1, 1, 1, 1, 1, 1500, 1, 100, 1, 200, 1, 50, 1, 5000});
  Game::start(*stage);
  expectScriptUsed();
  EXPECT_TRUE(news().empty());
  EXPECT_EQ(text(slotName("huowu", 5, "price")), "5000");
}

// Two runs are played in one test. Values set before the second start fall into two groups: those
// the run start must wipe, and those that outlive a run and must come through it unchanged.
TEST_F(RunStartTest, ARunAfterAFullRunStartsFreshButKeepsTheLongTermRecords) {
  platform::Random::seed(11);
  Warehouse_Ewai_dulvar::set_dulvar_huocang(7);
  Game::start(*stage);
  // The previous run: goods held, holds rented, goals reached, status lost, leisure used, weeks passed.
  PlayerMoney::setPlayerMoney(1e9);
  // The purchase relies on the money set just before it, and an empty text means it went through.
  // Without goods really held, the later check that good 1 is gone would prove nothing.
  ASSERT_EQ(purchase(MarketBgData::getIndex_I_Item(1), 20), "");
  Warehouse_kefang_cnt::add_MaxkefangCnt(10);
  Warehouse_kefang_cnt::add_kefangCnt(10);
  GameGoal::setFangzi_GoalReached(2);
  GameGoal::setChezi_GoalReached(2);
  GameGoal::setMeizi_GoalReached(2);
  PlayerInfo_Jiankang_data::minus(20);
  PlayerInfo_mingsheng_data::minus(5);
  for (int i = 1; i <= 9; ++i) Yule_playedData::set_played(i);
  for (int w = 0; w < 52; ++w) TopInfo::passOneWeek(*stage);
  Mingci::set(1234);
  VeskJiangquan::set(5678);
  // Read after the 52 weeks and just before the restart, so the later comparison covers the run
  // start alone. The two doubles are compared exactly because the value must be left untouched,
  // not worked out again.
  const double houseScale = Fangjia_zhangdie::getTotalScale();

  // The start dialog resets the money before the run start.
  PlayerTotalMoney::initAllMoney();
  Game::start(*stage);

  EXPECT_EQ(WarehouseBgData::getIndex_I_Item(1), nullptr);
  EXPECT_EQ(Warehouse_kefang_cnt::getBasicMax_huocang_cnt(), 100);
  // 107 is the basic 100 plus the 7 extra holds set before the first run. The 10 rented holds and
  // the space taken by the 20 goods no longer count, so free and total are equal.
  EXPECT_EQ(Warehouse_kefang_cnt::getKefangCnt(), 107);
  EXPECT_EQ(text("Label_rongliang_zongshu"), "107/107");
  EXPECT_FALSE(GameGoal::hasReachGoal());
  EXPECT_FALSE(GameGoal::isFangzi_GoalReached());
  EXPECT_EQ(PlayerInfo_Jiankang_data::get_jiankang(), 100);
  EXPECT_EQ(PlayerInfo_mingsheng_data::get_mingsheng(), 100);
  for (int i = 1; i <= 9; ++i) EXPECT_FALSE(Yule_playedData::is_played(i));
  EXPECT_EQ(text("Label_shijian"), "0/52");
  EXPECT_EQ(GameTime::getLeftTime(), 52);
  EXPECT_EQ(text("Label_xianjin"), "5000");
  EXPECT_EQ(text("Label_cunkuan"), "0");
  EXPECT_EQ(text("Label_jiankang"), "100");
  EXPECT_EQ(Mingci::get(), 1234);
  EXPECT_EQ(VeskJiangquan::get(), 5678);
  EXPECT_EQ(Warehouse_Ewai_dulvar::get_dulvar_huocang(), 7);
  EXPECT_EQ(Fangjia_zhangdie::getTotalScale(), houseScale);
  EXPECT_TRUE(GameState::isInPlay()) << "the run state is the caller's";
}

// The vouchers are added after initAllMoney, since that call sets the cash back to 5000: 5000 +
// 100000 = 105000. The label puts its comma before the last four digits, hence "10,5000".
TEST_F(RunStartTest, TheRunStartShowsTheCashTheStartDialogLeft) {
  platform::Random::seed(5);
  PlayerTotalMoney::initAllMoney();
  PlayerMoney::addPlayerMoney(100000);  // vouchers turned into cash
  Game::start(*stage);
  EXPECT_EQ(text("Label_xianjin"), "10,5000");
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 105000);
  EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), 0);
}

}  // namespace
