// The leisure dialog and its spend confirmation, played by node name.
#include <gtest/gtest.h>

#include <string>

#include "app/models/Dialogs/YewuDialogs/QuedingxiaofeiDialog.h"
#include "app/models/Dialogs/YewuDialogs/YuleDialog.h"
#include "app/models/PlayerInfo/PlayerInfo_Jiankang_data.h"
#include "app/models/PlayerInfo/PlayerInfo_mingsheng_data.h"
#include "app/models/Yule_playedData/Yule_playedData.h"
#include "business_fixture.h"

namespace {

// The helpers expect the leisure dialog to be open already; each test opens it with
// YuleDialog::show.
class LeisureTest : public business_test::BusinessFixture {
 protected:
  // init puts a value at 100 and minus takes off the rest, so 40 is reached by taking 60. Pass 1
  // or more, since a drop that would reach zero is skipped. No label or warning mark is refreshed
  // here.
  static void setStatus(int health, int reputation) {
    PlayerInfo_Jiankang_data::init();
    PlayerInfo_Jiankang_data::minus(100 - health);
    PlayerInfo_mingsheng_data::init();
    PlayerInfo_mingsheng_data::minus(100 - reputation);
  }
  bool doneMarkShown(int i) const { return shown("Image_yiwan_mark" + std::to_string(i)); }
  // Activities are numbered from 1 like their marks, while the table counts from 0: activity 9 is
  // ACTIVITIES[8].
  void tapActivity(int i) { ASSERT_TRUE(h.tap(YuleDialog::ACTIVITIES[i - 1].button)); }
  // Taps activity i and confirms it.
  void doActivity(int i) {
    tapActivity(i);
    // Checked before the OK is tapped, because message boxes have a button of the same name: after
    // a refusal the tap would only close the box.
    ASSERT_TRUE(QuedingxiaofeiDialog::isDialogShown()) << i;
    ASSERT_TRUE(h.tap("Button_queding"));
  }
};

TEST_F(LeisureTest, EachActivityPaysChangesMoodAndReputationAndIsThenDoneForTheRun) {
  // What one activity should show and do. The results start from 50, far enough from both limits
  // that neither the clamp at 100 nor the skipped drop can hide a wrong amount.
  struct Effect {
    const char* confirmation;
    double cost;
    int health, reputation;  // from 50 and 50
    const char* refusal;
  };
  const Effect effects[] = {
      {"花费1000：心情+1，名声-1。", 1000, 51, 49, "你唱KTV太多次了，对嗓子不好。试试其他的吧！"},
      {"花费2000：心情+1。", 2000, 51, 50, "你健身太多次了，娱乐太单调。试试其他的吧！"},
      {"花费3000：心情+2，名声-1。", 3000, 52, 49, "你看演唱会太多次了，对眼睛不好。试试其他的吧！"},
      {"花费5000：心情+3，名声-3。", 5000, 53, 47, "你洗桑拿太多次了，对生育不好。试试其他的吧！"},
      {"花费6000：心情+2，名声+1。", 6000, 52, 51, "你打高尔夫球太多次了，对手不好。试试其他的吧！"},
      {"花费7000：心情+4，名声-2。", 7000, 54, 48, "你逛夜店太多次了，对耳朵不好。试试其他的吧！"},
      {"花费20000：心情+5，名声+5。", 20000, 55, 55, "你去马尔代夫度假太多次了。世界那么大，试试其他的吧！"},
      {"花费30000：心情+3，名声+8。", 30000, 53, 58, "你去印度朝圣太多次了。我佛慈悲为怀，试试其他的吧！"},
      {"花费50000：心情+10，名声+4。", 50000, 60, 54, "你去巴黎旅游太多次了，容易审美疲劳。试试其他的吧！"},
  };
  // Opened once for all nine rounds, so each done mark has to appear while the dialog stays open.
  YuleDialog::show(*stage);
  for (int i = 1; i <= 9; ++i) {
    SCOPED_TRACE(i);
    const Effect& e = effects[i - 1];
    setStatus(50, 50);
    // Refilled each round so that the second tap is refused for being done and not for lack of
    // money: even after the 50000 of activity 9, another 50000 is left.
    setMoney(100000, 0);
    EXPECT_FALSE(doneMarkShown(i));
    tapActivity(i);
    EXPECT_EQ(stageText("Label_error"), e.confirmation);
    EXPECT_EQ(PlayerMoney::getPlayerMoney(), 100000);  // nothing before the OK
    ASSERT_TRUE(h.tap("Button_queding"));
    EXPECT_FALSE(QuedingxiaofeiDialog::isDialogShown());
    EXPECT_EQ(PlayerInfo_Jiankang_data::get_jiankang(), e.health);
    EXPECT_EQ(PlayerInfo_mingsheng_data::get_mingsheng(), e.reputation);
    EXPECT_EQ(PlayerMoney::getPlayerMoney(), 100000 - e.cost);
    EXPECT_EQ(text("Label_xianjin"), MyApi::splitEach4Bits(100000 - e.cost));
    EXPECT_EQ(text("Label_jiankang"), std::to_string(e.health));
    EXPECT_TRUE(doneMarkShown(i));

    tapActivity(i);
    EXPECT_EQ(bigRefusal(), e.refusal);
    EXPECT_FALSE(QuedingxiaofeiDialog::isDialogShown());
    closeMessageBox();
  }
}

TEST_F(LeisureTest, MoneyIsTestedFirstAndTheDepositPaysWhatCashCannot) {
  YuleDialog::show(*stage);
  // No cash, and a deposit of exactly the price of activity 1: the exact amount is enough and
  // leaves 0.
  setMoney(0, 1000);
  doActivity(1);
  EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), 0);
  EXPECT_TRUE(Yule_playedData::is_played(1));

  // One below the cheapest price, so all nine are out of reach. Activity 1 was done above and
  // still gets the money answer, which shows that money is tested before the done record.
  setMoney(999, 0);
  for (int i = 1; i <= 9; ++i) {  // done or not: the money answer
    tapActivity(i);
    EXPECT_EQ(bigRefusal(), YuleDialog::NOT_AFFORDABLE) << i;
    closeMessageBox();
  }
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 999);
}

TEST_F(LeisureTest, GainsClampAtOneHundredAndADropThatWouldReachZeroIsSkipped) {
  struct Case {
    int activity, health, reputation, healthAfter, reputationAfter;
  };
  // Each case takes another activity because one that is done cannot be repeated in the run. In
  // the second case the health gain still counts although the reputation drop is skipped.
  const Case cases[] = {
      {9, 98, 50, 100, 54},  // health clamps, full price paid
      {4, 50, 3, 53, 3},     // a drop of 3 from 3 would leave 0: reputation stays
      {8, 50, 100, 53, 100},
  };
  YuleDialog::show(*stage);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.activity);
    setStatus(c.health, c.reputation);
    // Just the price of activity 9, so the first case ends at 0.
    setMoney(50000, 0);
    doActivity(c.activity);
    EXPECT_EQ(PlayerInfo_Jiankang_data::get_jiankang(), c.healthAfter);
    EXPECT_EQ(PlayerInfo_mingsheng_data::get_mingsheng(), c.reputationAfter);
    EXPECT_EQ(PlayerMoney::getPlayerMoney(), 50000 - YuleDialog::ACTIVITIES[c.activity - 1].cost);
  }
}

TEST_F(LeisureTest, CancelChangesNothingAndTheActivityStaysOffered) {
  setStatus(40, 40);
  setMoney(60000, 0);
  YuleDialog::show(*stage);
  tapActivity(9);
  ASSERT_TRUE(h.tap("Button_quxiao"));
  EXPECT_FALSE(QuedingxiaofeiDialog::isDialogShown());
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 60000);
  EXPECT_EQ(PlayerInfo_Jiankang_data::get_jiankang(), 40);
  EXPECT_FALSE(Yule_playedData::is_played(9));
  EXPECT_FALSE(doneMarkShown(9));
  // Doing it now proves that the cancelled attempt did not use the activity up.
  doActivity(9);
  EXPECT_TRUE(Yule_playedData::is_played(9));
}

TEST_F(LeisureTest, MarksShowTheRunsDoneActivitiesAtEveryOpeningUntilTheNextRun) {
  setMoney(100000, 0);
  YuleDialog::show(*stage);
  doActivity(2);
  doActivity(7);
  ASSERT_TRUE(h.tap("Button_guanbi"));
  EXPECT_FALSE(YuleDialog::isDialogShown());

  YuleDialog::show(*stage);
  // The comparison is true for 2 and 7 alone, so one line checks both the marks that must show and
  // those that must not.
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(doneMarkShown(i), i == 2 || i == 7) << i;
  ASSERT_TRUE(h.tap("Button_guanbi"));

  // Clears the done record but not the money. The dialog is closed before it and opened after it,
  // so the marks are read from a fresh opening.
  Yule_playedData::init();  // the next run start
  YuleDialog::show(*stage);
  for (int i = 1; i <= 9; ++i) EXPECT_FALSE(doneMarkShown(i)) << i;
  doActivity(2);
  // Activity 2 is paid for twice, once in each run, and activity 7 once, which leaves 76000.
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 100000 - 2000 - 20000 - 2000);
}

TEST_F(LeisureTest, ActivityButtonsPassTouchesOnAndTheWarningMarksFollowTheValues) {
  YuleDialog::show(*stage);
  for (const auto& activity : YuleDialog::ACTIVITIES)
    EXPECT_FALSE(h.find(activity.button)->isSwallowTouches()) << activity.button;
  setStatus(90, 94);
  setMoney(30000, 0);
  // setStatus changes the values only; the marks follow when this is called.
  PlayerInfo::update_jiangkan_xinyu();
  EXPECT_TRUE(visible("Image_gantanhao_mingsheng"));
  // 94 + 8 is held at 100, which hides the reputation mark, while health rises only from 90 to 93
  // and keeps its own.
  doActivity(8);  // reputation 94 + 8
  EXPECT_FALSE(visible("Image_gantanhao_mingsheng"));
  EXPECT_TRUE(visible("Image_gantanhao_xinqing"));  // mood 93
}

}  // namespace
