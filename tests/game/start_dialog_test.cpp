// The run start dialog, tapped as a player would on a stand-in of the main screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/models/Dialogs/StartDialog.h"
#include "app/models/GameState/GameState.h"
#include "app/models/PlayerMoney/PlayerCunkuan.h"
#include "app/models/PlayerMoney/PlayerCunkuanType.h"
#include "app/models/PlayerMoney/PlayerMoney.h"
#include "app/models/TeachState/TeachState.h"
#include "app/models/TopInfo/TopInfo.h"
#include "app/models/VeskJiangquan/VeskJiangquan.h"
#include "app/models/WarehouseBgData/WarehouseBgData.h"
#include "run_dialog_fixture.h"

namespace {

// Opens the run start dialog with a given number of vouchers, trades them for cash and back with
// the exchange buttons, and then starts the run or cancels. Opening resets the player's money and
// remembers what a cancel has to restore. An exchange button moves one step at the press and
// repeats while held, so the tests drive press, time and release separately. Results are read from
// both the labels and the models, which must agree.
class StartDialogTest : public run_dialog_test::RunDialogFixture {
 protected:
  void open(int vouchers) {
    // The vouchers are set before the dialog is shown, because a cancel goes back to the amount
    // held at opening.
    VeskJiangquan::set(vouchers);
    StartDialog::show(*stage);
    ASSERT_TRUE(StartDialog::isDialogShown());
  }
  // Cash and vouchers as the dialog's labels show them, checked against the models.
  std::pair<int, int> cashAndVouchers() const {
    // These checks must not be fatal ones: a fatal GoogleTest check needs a function returning
    // void, and this one returns a pair.
    EXPECT_EQ(text("Label_chushi_xianjin"), std::to_string(static_cast<int>(PlayerMoney::getPlayerMoney())));
    EXPECT_EQ(text("Label_jiangjuan_num"), std::to_string(VeskJiangquan::get()));
    return {static_cast<int>(PlayerMoney::getPlayerMoney()), VeskJiangquan::get()};
  }
  // One press-and-release of an exchange button.
  void pressOnce(const char* button) {
    ASSERT_TRUE(h.press(button));
    // No time passes between press and release, so the hold repeat cannot start and exactly one
    // step is tried.
    h.release();
  }
};

TEST_F(StartDialogTest, OpeningResetsTheMoneyAndShowsItWithTheVouchers) {
  // Cash, deposit and deposit kind all get values unlike the opening ones, so each reset can be
  // seen.
  PlayerMoney::setPlayerMoney(123456);
  PlayerCunkuan::setPlayerCunkuan(9000);
  PlayerCunkuanType::setType_P2P();
  open(2500);
  EXPECT_EQ(cashAndVouchers(), std::make_pair(5000, 2500));
  EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), 0);
  EXPECT_TRUE(PlayerCunkuanType::isType_No_cunkuan());
}

TEST_F(StartDialogTest, EachExchangeButtonMovesOneStepOnlyWhileItsConditionHolds) {
  struct Case {
    const char* button;
    int cash, vouchers;              // set after opening
    int cashAfter, vouchersAfter;
  };
  // A step moves 1000, or 100000 for the "10wan" buttons. Adding needs a full step of vouchers:
  // 999 is refused, 1000 leaves 0. Taking cash back must leave at least 5000: from 104999 a large
  // step would leave 4999 and is refused, while 105000 ends exactly at 5000.
  const Case cases[] = {
      {"Button_add_xianjin", 5000, 2500, 6000, 1500},
      {"Button_add_xianjin", 5000, 1000, 6000, 0},
      {"Button_add_xianjin", 5000, 999, 5000, 999},
      {"Button_minus_xianjin", 5000, 0, 5000, 0},
      {"Button_minus_xianjin", 6000, 0, 5000, 1000},
      {"Button_add_xianjin_10wan", 5000, 100000, 105000, 0},
      {"Button_add_xianjin_10wan", 5000, 99999, 5000, 99999},
      {"Button_minus_xianjin_10wan", 104999, 0, 104999, 0},
      {"Button_minus_xianjin_10wan", 105000, 7, 5000, 100007},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " at cash " + std::to_string(c.cash) + ", vouchers " +
                 std::to_string(c.vouchers));
    // The previous pass left its dialog open; with the flag still set, the next show would be
    // ignored.
    StartDialog::setDialogNotShown();
    open(c.vouchers);
    // The cash is set after opening because opening puts it back to 5000.
    PlayerMoney::setPlayerMoney(c.cash);
    // The labels are refreshed by hand, since they must match the models even where the press is
    // refused and moves nothing.
    StartDialog::updateJiangquan_xianjin();
    const int clicksBefore = clicks();
    pressOnce(c.button);
    EXPECT_EQ(cashAndVouchers(), std::make_pair(c.cashAfter, c.vouchersAfter));
    EXPECT_EQ(clicks(), clicksBefore + 1) << "a press clicks once, the release is silent";
    // Leave the stage clean for the next case.
    for (auto child : std::vector<platform::Node::Ptr>(stage->children()))
      if (child->findByName("Label_jiangjuan_num")) child->removeFromParent();
  }
}

TEST_F(StartDialogTest, AHoldWaitsThreeTicksThenRepeatsEveryTickUntilTheConditionFails) {
  open(5500);
  ASSERT_TRUE(h.press("Button_add_xianjin"));
  EXPECT_EQ(cashAndVouchers(), std::make_pair(6000, 4500)) << "one transfer at the press";
  // The hold clock runs on the scene, not from the press: from 0.3 s to 0.4 s nothing happens,
  // and the first repeat comes by 0.4 s.
  h.advance(0.29f);
  EXPECT_EQ(cashAndVouchers(), std::make_pair(6000, 4500));
  // This brings the time since the press to 0.41 s, enough for the first repeat but not for a
  // second one.
  h.advance(0.12f);
  EXPECT_EQ(cashAndVouchers(), std::make_pair(7000, 3500));
  h.advance(0.1f);
  EXPECT_EQ(cashAndVouchers(), std::make_pair(8000, 2500));
  // There is time for about ten more repeats, but just two take place: 9000 with 1500 left, then
  // 10000 with 500 left, which is less than one step.
  h.advance(1.0f);
  EXPECT_EQ(cashAndVouchers(), std::make_pair(10000, 500)) << "stops once fewer than 1000 are left";
  h.release();
  EXPECT_EQ(clicks(), 1) << "only the press clicked";
}

TEST_F(StartDialogTest, ReleasingEndsTheRepeatAndANewPressWaitsAgain) {
  open(20000);
  ASSERT_TRUE(h.press("Button_add_xianjin"));
  h.advance(0.45f);  // press + one repeat
  h.release();
  const auto afterFirstHold = cashAndVouchers();
  // The press and one repeat move 2000 in all: 5000 becomes 7000 and 20000 becomes 18000.
  EXPECT_EQ(afterFirstHold, std::make_pair(7000, 18000));
  // A repeat that survived the release would have about ten ticks here to show itself.
  h.advance(1.0f);
  EXPECT_EQ(cashAndVouchers(), afterFirstHold) << "no repeat after the release";
  ASSERT_TRUE(h.press("Button_add_xianjin"));
  h.advance(0.29f);
  // The new press moves one step at once; a hold clock carried over from the first hold would have
  // added more by now.
  EXPECT_EQ(cashAndVouchers(), std::make_pair(8000, 17000)) << "the second hold waits its three ticks";
  h.release();
}

TEST_F(StartDialogTest, StartingPlaysTheRunWithTheCashAndSavesTheVouchersLeft) {
  open(10000);
  // Three steps give 8000 cash and leave 7000 vouchers, the two amounts checked after the start.
  for (int i = 0; i < 3; ++i) pressOnce("Button_add_xianjin");
  // The bottom bar has a button of the same name, so the tap is limited to the dialog that holds
  // the voucher label.
  ASSERT_TRUE(tapIn("Label_jiangjuan_num", "Button_kaishi_youxi"));
  EXPECT_FALSE(StartDialog::isDialogShown());
  EXPECT_EQ(dialog("Label_jiangjuan_num"), nullptr);
  EXPECT_TRUE(GameState::isInPlay());
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 8000);
  EXPECT_EQ(saved("vesk_Jiangquan"), 7000);
  EXPECT_EQ(stage->visibleBarButtons(), std::vector<std::string>{"Button_shichang"});
  EXPECT_EQ(stage->workButtonsEnabled(), std::vector<bool>(6, true));
  EXPECT_NE(MarketBgData::getIndex_I_Item(1), nullptr) << "the market was rolled";
}

TEST_F(StartDialogTest, CancellingGivesTheVouchersBackAndSavesThem) {
  open(10000);
  for (int i = 0; i < 3; ++i) pressOnce("Button_add_xianjin");
  ASSERT_TRUE(h.tap("Button_quxiao_youxi"));
  EXPECT_FALSE(StartDialog::isDialogShown());
  // The three steps had brought the vouchers down to 7000; cancelling returns to the 10000 held at
  // opening.
  EXPECT_EQ(VeskJiangquan::get(), 10000);
  EXPECT_EQ(saved("vesk_Jiangquan"), 10000);
  EXPECT_FALSE(GameState::isInPlay());
  EXPECT_TRUE(stage->calls.empty()) << "the bottom bar is left as it was";
}

TEST_F(StartDialogTest, CancellingADialogOpenedDuringARunGivesTheRunItsMoneyBack) {
  // A running game's cash, deposit and deposit kind, with the kind given as a function that sets
  // it and one that checks it. Opening resets all three, so a cancel during a run has to bring
  // each of them back.
  struct Case {
    double cash, deposit;
    void (*kind)();
    bool (*isKind)();
  };
  const Case cases[] = {
      {31234, 0, PlayerCunkuanType::setType_No_cunkuan, PlayerCunkuanType::isType_No_cunkuan},
      {17, 880000, PlayerCunkuanType::setType_Yinhang, PlayerCunkuanType::isType_Yinhang},
      {0, 4321, PlayerCunkuanType::setType_P2P, PlayerCunkuanType::isType_P2P},
      {2.5e8, 1.25e9, PlayerCunkuanType::setType_Gupiao, PlayerCunkuanType::isType_Gupiao},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cash);
    GameState::setGamePlay();
    PlayerMoney::setPlayerMoney(c.cash);
    PlayerCunkuan::setPlayerCunkuan(c.deposit);
    c.kind();
    open(3000);
    // One step changes the cash and lowers the vouchers to 2000, so the cancel has to undo a trade
    // as well as the reset.
    pressOnce("Button_add_xianjin");
    ASSERT_TRUE(h.tap("Button_quxiao_youxi"));
    // Exact comparison of doubles works here because the amounts are whole numbers that a double
    // holds exactly.
    EXPECT_EQ(PlayerMoney::getPlayerMoney(), c.cash);
    EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), c.deposit);
    EXPECT_TRUE(c.isKind());
    EXPECT_EQ(VeskJiangquan::get(), 3000);
    EXPECT_TRUE(GameState::isInPlay()) << "the run goes on";
  }
}

TEST_F(StartDialogTest, CancellingBetweenRunsLeavesTheStandardOpening) {
  // No run is in play, so the cancel does not bring this amount back and the 5000 set at opening
  // stays.
  PlayerMoney::setPlayerMoney(99999);  // what the ended run left
  open(3000);
  ASSERT_TRUE(h.tap("Button_quxiao_youxi"));
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 5000);
}

TEST_F(StartDialogTest, ASecondShowWhileOpenChangesNothing) {
  open(10000);
  // The trade moves cash and vouchers away from their opening values, so a second reset or a
  // second snapshot would be noticed.
  pressOnce("Button_add_xianjin");
  StartDialog::show(*stage);
  EXPECT_EQ(cashAndVouchers(), std::make_pair(6000, 9000)) << "no second money reset";
  int dialogs = 0;
  // Dialogs are counted by the voucher label inside them; a second copy would make the count 2.
  for (const auto& child : stage->children()) dialogs += child->findByName("Label_jiangjuan_num") != nullptr;
  EXPECT_EQ(dialogs, 1);
  ASSERT_TRUE(h.tap("Button_quxiao_youxi"));
  // A snapshot taken again at the second show would give back 9000 instead.
  EXPECT_EQ(VeskJiangquan::get(), 10000) << "the snapshot is the first opening's";
}

TEST_F(StartDialogTest, InTutorialModeCancelIsSilentAndInert) {
  TeachState::set(true);
  open(10000);
  pressOnce("Button_add_xianjin");
  const int clicksBefore = clicks();
  // The tap does reach the button, but in the tutorial it must neither click, close the dialog nor
  // return the traded vouchers.
  ASSERT_TRUE(h.tap("Button_quxiao_youxi"));
  EXPECT_TRUE(StartDialog::isDialogShown());
  EXPECT_EQ(clicks(), clicksBefore);
  EXPECT_EQ(VeskJiangquan::get(), 9000);
  // Starting still works in the tutorial, so the dialog can be left that way.
  ASSERT_TRUE(tapIn("Label_jiangjuan_num", "Button_kaishi_youxi"));
  EXPECT_TRUE(GameState::isInPlay());
  EXPECT_EQ(MarketBgData::getIndex_I_Item(1)->getPrice(), 1342) << "the tutorial's fixed prices";
}

}  // namespace
