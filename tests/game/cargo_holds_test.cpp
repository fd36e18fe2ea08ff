// The hold panel and its count dialogs, played by node name: renting, buying, renting out and
// selling holds, the refusals, the outcome texts, the save file and a second launch.
#include <gtest/gtest.h>

#include <string>

#include "app/models/Dialogs/NewsDialog.h"
#include "app/models/Dialogs/NumericEntryBox.h"
#include "app/models/Dialogs/YewuDialogs/HoldCountDialog.h"
#include "app/models/Dialogs/YewuDialogs/HoldOperations.h"
#include "app/models/Dialogs/YewuDialogs/KucunDialog.h"
#include "app/models/Dialogs/YewuDialogs/StaticPageDialogs.h"
#include "app/models/GameDataRW/GameDataRW.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_chuzu.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_dulvar.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_tuhao.h"
#include "business_fixture.h"

namespace {

// The index is the operation number in the case tables below: 0 rents, 1 buys, 2 rents out, 3
// sells. Reordering the names would silently pair the rows with the wrong button.
const char* const kOperationButton[] = {"Button_zuyong", "Button_yongjiu_goumai", "Button_chuzu", "Button_maichu"};

class CargoHoldTest : public business_test::BusinessFixture {
 protected:
  void SetUp() override {
    BusinessFixture::SetUp();
    GameState::setGamePlay();
  }

  // A run start with these extra holds owned and nothing rented out.
  static void startRunWith(int earned, int premium) {
    Warehouse_Ewai_dulvar::set_dulvar_huocang(earned);
    Warehouse_Ewai_tuhao::set_tuhao_huocang(premium);
    // Comes after the two setters because the totals are counted from them: 20 earned and 15
    // premium on top of the basic 100 give 135. It also drops rented holds and resets the free
    // count, so anything that lowers the free count must follow this call.
    Warehouse_kefang_cnt::initCnt();
  }

  // Searches the stage's direct children by type, since the box lies on the scene and not inside
  // the dialog's layout. A null result is also how the tests see that a dialog took its box away.
  platform::EditBox::Ptr entryBox() const {
    for (const auto& child : stage->children())
      if (auto box = std::dynamic_pointer_cast<platform::EditBox>(child)) return box;
    return nullptr;
  }
  // Taps the count dialog's entry box and types the text, as a player does.
  void typeIntoBox(const std::string& typed) {
    auto box = entryBox();
    // A fatal failure here only returns from this helper; the caller goes on unless it wraps the
    // call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(box);
    const auto area = box->boundingBoxInWorld();
    h.tapAt({area.x + area.width / 2, area.y + area.height / 2});
    ASSERT_TRUE(box->isEditing());
    // An empty text skips the typing but has still put the box into editing, so it stands for a
    // player who taps the box and confirms without a number.
    if (!typed.empty()) {
      ASSERT_TRUE(h.type(typed));
    }
  }
  // Opens the count dialog of the operation from the panel and types the text.
  void openAndType(const char* button, const std::string& typed) {
    // An operation leaves the panel open, so a second one in the same test reuses it instead of
    // stacking another panel on top.
    if (!KucunDialog::isDialogShown()) KucunDialog::show(*stage);
    ASSERT_TRUE(h.tap(button));
    typeIntoBox(typed);
  }
  void operate(const char* button, const std::string& typed) {
    openAndType(button, typed);
    ASSERT_TRUE(h.tap("Button_queding"));
  }
  // The counts come in the order basic, earned, premium, total. Rented holds are part of the basic
  // number.
  std::string panelCounts() const {
    return stageText("Label_jiben_huocang_num") + " " + stageText("Label_dulvar_huocang_num") + " " +
           stageText("Label_tuhao_huocang_num") + " " + stageText("Label_suoyou_huocang_num");
  }
};

TEST_F(CargoHoldTest, ThePanelShowsTheCountsAndItsHelpPageOpensOverIt) {
  startRunWith(20, 15);
  KucunDialog::show(*stage);
  EXPECT_EQ(panelCounts(), "100个 20个 15个 135个");
  ASSERT_TRUE(h.tap("Button_help"));
  EXPECT_TRUE(KucunHelpDialog::isDialogShown());
  EXPECT_TRUE(KucunDialog::isDialogShown());
  ASSERT_TRUE(h.tap("Button_guanbi"));  // the topmost close: the help page's
  EXPECT_FALSE(KucunHelpDialog::isDialogShown());
  EXPECT_TRUE(KucunDialog::isDialogShown());
  ASSERT_TRUE(h.tap("Button_guanbi"));
  EXPECT_FALSE(KucunDialog::isDialogShown());
  // One child is left, so neither page leaves a node of its own on the stage.
  EXPECT_EQ(stage->children().size(), 1u);
}

TEST_F(CargoHoldTest, TheOutcomeTextFollowsTheTypedCount) {
  struct Case {
    int operation;
    const char* typed;
    const char* name;
    const char* opening;
    const char* outcome;
  };
  // 万 is 10,000, so the rows fix the unit prices: 10,000 to rent, 1,000,000 to buy, 5,000 for
  // renting out and 500,000 for selling. Seven holds rented out give 35,000, shown as 3.5, while
  // eight give a plain 4. A fraction is cut off (12.9 counts as 12), a negative number counts as
  // 0, and 1e400 is capped at 1,000,000,000 holds, which at 100万 each gives the long figure in the
  // last row.
  const Case cases[] = {
      {0, "3", "租用", "共需要花费0万元", "共需要花费3万元"},
      {1, "2", "永久购买", "共需要花费0万元", "共需要花费200万元"},
      {2, "7", "出租", "今年结束时可获得0万元", "出租到年末，你可获得3.5万元"},
      {2, "8", "出租", "今年结束时可获得0万元", "出租到年末，你可获得4万元"},
      {3, "7", "永久卖出", "你可获得0万元", "你可获得350万元"},
      {1, "12.9", "永久购买", "共需要花费0万元", "共需要花费1200万元"},
      {3, "-5", "永久卖出", "你可获得0万元", "你可获得0万元"},
      {1, "1e400", "永久购买", "共需要花费0万元", "共需要花费100000000000万元"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(kOperationButton[c.operation]) + " " + c.typed);
    KucunDialog::show(*stage);
    ASSERT_TRUE(h.tap(kOperationButton[c.operation]));
    EXPECT_EQ(stageText("Label_kucun_caozuo"), c.name);
    EXPECT_EQ(stageText("Label_deshi_neirong"), c.opening);
    EXPECT_TRUE(entryBox()->text().empty());
    // The layout's own input field must stay hidden, as the edit box on the scene takes the text
    // in its place.
    EXPECT_FALSE(shown("TextField_input"));
    ASSERT_NO_FATAL_FAILURE(typeIntoBox(c.typed));
    EXPECT_EQ(stageText("Label_deshi_neirong"), c.outcome);
    ASSERT_TRUE(h.tap("Button_quxiao"));
    EXPECT_FALSE(entryBox()) << "cancel leaves no entry box behind";
  }
}

TEST_F(CargoHoldTest, RentingPaysFromCashThenDepositForThisRunOnly) {
  startRunWith(0, 0);
  // Three holds cost 30,000, exactly cash plus deposit. The cash goes first and the deposit covers
  // the other 20,000, so having just enough must be accepted.
  setMoney(10000, 20000);
  operate("Button_zuyong", "3");
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 0);
  EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), 0);
  // Rented holds raise the basic count and leave the earned and premium ones alone. That is why
  // the next initCnt, which puts the basic count back to 100, is enough to end the lease.
  EXPECT_EQ(Warehouse_kefang_cnt::getBasicMax_huocang_cnt(), 103);
  EXPECT_EQ(Warehouse_kefang_cnt::getKefangCnt(), 103);
  EXPECT_EQ(panelCounts(), "103个 0个 0个 103个");
  EXPECT_EQ(text("Label_rongliang_zongshu"), "103/103");
  EXPECT_EQ(text("Label_cunkuan"), "0");
  EXPECT_FALSE(ShuruDialog::isDialogShown());
  EXPECT_FALSE(entryBox());
  EXPECT_FALSE(platform::SaveFacility::load().has_value());  // renting saves nothing

  Warehouse_kefang_cnt::initCnt();  // the next run start
  EXPECT_EQ(Warehouse_kefang_cnt::getAll_huocang_cnt(), 100);
}

TEST_F(CargoHoldTest, RefusalsChangeNothingAndLeaveTheirMessageOverThePanel) {
  struct Case {
    int earned, premium;
    double cash, deposit;
    int unitsHeld;  // goods filling the warehouse
    int operation;
    const char* typed;
    std::string refusal;
  };
  // Each row sits just past or near a limit: 9,999 is one short of a rented hold and 999,999 one
  // short of a bought one, 95 plus 6 passes the cap of 100, and 36 is one more than the 35 extra
  // holds owned. In the filled rows the capacity is 130: with 120 units held 10 holds are free, so
  // 20 cannot be given up, and with 130 held not even one can.
  const Case cases[] = {
      {0, 0, 9999, 0, 0, 0, "1", "你的现金数目不够！"},
      {0, 0, 999999, 0, 0, 1, "1", "你的现金数目不够！"},
      {95, 0, 1e9, 0, 0, 1, "6", "你最多只能有100个勤攒货仓！"},
      {95, 0, 100, 0, 0, 1, "6", "你的现金数目不够！"},  // money is tested first
      {20, 15, 0, 0, 0, 2, "36", "你的额外货仓数目不够出租！"},
      {20, 15, 0, 0, 0, 3, "36", "你的额外货仓数目不够永久卖出！"},
      // Giving up holds that are filled with goods: the capacity would fall below the goods held.
      {30, 0, 0, 0, 120, 2, "20", "你的空闲货仓只有10个，不够出租！请先卖出一些货物。"},
      {30, 0, 0, 0, 130, 3, "1", "你的空闲货仓只有0个，不够永久卖出！请先卖出一些货物。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal + " " + c.typed);
    startRunWith(c.earned, c.premium);
    // Must follow startRunWith, whose initCnt would otherwise set the free count back to the full
    // capacity and undo the filling.
    Warehouse_kefang_cnt::minus_kefangCnt(c.unitsHeld);
    setMoney(c.cash, c.deposit);
    operate(kOperationButton[c.operation], c.typed);
    EXPECT_EQ(refusal(), c.refusal);
    // The panel stays open into the next row; only the count dialogs have closed.
    EXPECT_TRUE(KucunDialog::isDialogShown());
    EXPECT_FALSE(ShuruDialog::isDialogShown() || ZushouDialog::isDialogShown());
    EXPECT_EQ(Warehouse_Ewai_dulvar::get_dulvar_huocang(), c.earned);
    EXPECT_EQ(Warehouse_Ewai_tuhao::get_tuhao_huocang(), c.premium);
    // Capacity and free space are checked apart: goods lower the free count but not the total, so
    // a refusal that had already taken holds would show up in both.
    EXPECT_EQ(Warehouse_kefang_cnt::getAll_huocang_cnt(), 100 + c.earned + c.premium);
    EXPECT_EQ(Warehouse_kefang_cnt::getKefangCnt(), 100 + c.earned + c.premium - c.unitsHeld);
    EXPECT_EQ(PlayerMoney::getPlayerMoney(), c.cash);
    EXPECT_TRUE(news().empty());
    // Only the message is closed before the next row, because the panel below it is used again.
    closeMessageBox();
  }
  EXPECT_FALSE(platform::SaveFacility::load().has_value());
}

TEST_F(CargoHoldTest, BuyingEarnedHoldsUpToOneHundredSavesThem) {
  startRunWith(95, 0);
  // Five holds cost 5,000,000, the whole of cash and deposit, and 95 plus 5 lands exactly on the
  // cap. Both limits are inclusive, so the purchase goes through.
  setMoney(2'000'000, 3'000'000);
  operate("Button_yongjiu_goumai", "5");
  EXPECT_EQ(Warehouse_Ewai_dulvar::get_dulvar_huocang(), 100);
  EXPECT_EQ(Warehouse_kefang_cnt::getKefangCnt(), 200);
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 0);
  EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), 0);
  EXPECT_EQ(panelCounts(), "100个 100个 0个 200个");
  EXPECT_EQ(saved()["dulvar_huocang"], 100);
}

TEST_F(CargoHoldTest, RentingOutPaysNowAndTheHoldsComeBackAtTheEndOfTheRun) {
  startRunWith(20, 15);
  // Puts the owned counts 20 and 15 into the save file before the deal, since the file is what the
  // holds are read back from when the run ends.
  GameDataRW::writeEwaiHuocang();
  setMoney(0, 0);
  // Earned holds go first: 20 of them, then 10 premium, which leaves 5. Thirty holds at 5,000 pay
  // 150,000 into cash, and the label groups its digits by four.
  operate("Button_chuzu", "30");
  EXPECT_EQ(Warehouse_Ewai_dulvar::get_dulvar_huocang(), 0);
  EXPECT_EQ(Warehouse_Ewai_tuhao::get_tuhao_huocang(), 5);
  EXPECT_EQ(Warehouse_kefang_cnt::getKefangCnt(), 105);
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 150000);
  EXPECT_EQ(text("Label_xianjin"), "15,0000");
  EXPECT_EQ(panelCounts(), "100个 0个 5个 105个");
  ASSERT_EQ(news().size(), 1u);
  EXPECT_EQ(news()[0].title, "货仓信息");
  EXPECT_EQ(news()[0].neirong, "你的额外货仓已出租！");
  // Still the player's: the save file keeps the owned counts.
  EXPECT_EQ(saved()["dulvar_huocang"], 20);
  EXPECT_EQ(saved()["tuhao_huocang"], 15);

  GameDataRW::readEwaiHuocang();  // the end of the run
  EXPECT_EQ(Warehouse_Ewai_dulvar::get_dulvar_huocang(), 20);
  EXPECT_EQ(Warehouse_Ewai_tuhao::get_tuhao_huocang(), 15);
}

TEST_F(CargoHoldTest, ACountOfZeroChangesNothingAndRentingOutZeroShowsNoNews) {
  startRunWith(5, 0);
  // With 1,000 in cash not even one hold can be rented or bought, so a text wrongly read as 1 or
  // more would bring up a refusal or change the holds or the cash.
  setMoney(1000, 0);
  for (const char* typed : {"", "0", "abc", "-5", "nan"}) {
    for (const char* button : kOperationButton) {
      SCOPED_TRACE(std::string(button) + " \"" + typed + "\"");
      operate(button, typed);
      EXPECT_FALSE(ErrorDialog::isDialogShown());
      EXPECT_EQ(Warehouse_kefang_cnt::getAll_huocang_cnt(), 105);
      EXPECT_EQ(PlayerMoney::getPlayerMoney(), 1000);
    }
  }
  EXPECT_TRUE(news().empty());
  EXPECT_EQ(saved()["dulvar_huocang"], 5);  // buying and selling 0 still save the counts
}

TEST_F(CargoHoldTest, SellingTakesEarnedHoldsFirstForGoodAndPaysIntoCash) {
  startRunWith(20, 15);
  // The deposit of 7 is there to show that the proceeds go to cash alone: 30 holds at 500,000 make
  // 15,000,000 and the 7 stays as it was.
  setMoney(0, 7);
  operate("Button_maichu", "30");
  EXPECT_EQ(Warehouse_Ewai_dulvar::get_dulvar_huocang(), 0);
  EXPECT_EQ(Warehouse_Ewai_tuhao::get_tuhao_huocang(), 5);
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 15'000'000);
  EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), 7);
  // Unlike renting out, a sale lowers the saved counts too, so the holds do not come back when the
  // run ends.
  EXPECT_EQ(saved()["dulvar_huocang"], 0);
  EXPECT_EQ(saved()["tuhao_huocang"], 5);
  EXPECT_EQ(Warehouse_kefang_cnt::getKefangCnt(), 105);
  EXPECT_TRUE(news().empty());
}

TEST_F(CargoHoldTest, ABuyAfterARentOutSavesTheOwnedCountPlusTheNewHolds) {
  startRunWith(10, 0);
  setMoney(5'000'000, 0);
  operate("Button_chuzu", "10");
  // The rent-out leaves its news open, so it is cleared away before the next operation is played.
  closeAllNews();
  operate("Button_yongjiu_goumai", "5");
  EXPECT_EQ(Warehouse_Ewai_dulvar::get_dulvar_huocang(), 5);
  // The file gets the holds at hand plus those rented out, 5 + 10. Writing only the 5 at hand
  // would lose the rented-out ten at the next read.
  EXPECT_EQ(saved()["dulvar_huocang"], 15);
  GameDataRW::readEwaiHuocang();  // the end of the run
  EXPECT_EQ(Warehouse_Ewai_dulvar::get_dulvar_huocang(), 15);
}

TEST_F(CargoHoldTest, HugeAndOddTextsNeverTakeMoreThanThePlayerHas) {
  const std::string fortyDigits(40, '9');
  startRunWith(3, 0);
  setMoney(1e7, 0);
  // Forty nines fit a double but no built-in integer, 1e400 exceeds even a double, and 2147483648
  // is one more than a 32-bit int can hold. A count that wrapped to a negative or to zero would
  // slip past the limits, so each text must end in a refusal for all four operations.
  for (const auto& typed : {fortyDigits, std::string("1e400"), std::string("2147483648")}) {
    for (int operation = 0; operation < 4; ++operation) {
      SCOPED_TRACE(std::string(kOperationButton[operation]) + " " + typed.substr(0, 12));
      operate(kOperationButton[operation], typed);
      EXPECT_TRUE(ErrorDialog::isDialogShown());
      closeMessageBox();
    }
  }
  EXPECT_EQ(Warehouse_kefang_cnt::getAll_huocang_cnt(), 103);
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 1e7);
  // Any line in the harness log fails the test, so the odd texts must also pass without a logged
  // complaint.
  for (const auto& line : h.log()) ADD_FAILURE() << "logged: " << line;
}

// Launch one buys, rents and rents out holds; launch two finds what the save file kept.
TEST_F(CargoHoldTest, ASecondLaunchKeepsBoughtHoldsDropsRentedOnesAndGetsRentedOutOnesBack) {
  startRunWith(0, 4);
  GameDataRW::writeEwaiHuocang();
  // Covers exactly six bought holds at 1,000,000 and ten rented ones at 10,000, so both deals
  // succeed and the cash is at 0 before the rent-out.
  setMoney(6'100'000, 0);
  operate("Button_yongjiu_goumai", "6");
  operate("Button_zuyong", "10");
  operate("Button_chuzu", "8");  // 6 earned, then 2 premium
  EXPECT_EQ(Warehouse_kefang_cnt::getAll_huocang_cnt(), 100 + 10 + 0 + 2);

  // A fresh process: every count back at its launch value, then the start-up reads the file and
  // a run starts.
  Warehouse_Ewai_dulvar::set_dulvar_huocang(0);
  Warehouse_Ewai_tuhao::set_tuhao_huocang(0);
  GameDataRW::readAllData();
  // Has to run after the read, because it counts the loaded 6 and 4 into the total: 100 + 6 + 4 is
  // 110. The ten rented holds are gone, while the eight rented out are back.
  Warehouse_kefang_cnt::initCnt();
  EXPECT_EQ(Warehouse_Ewai_dulvar::get_dulvar_huocang(), 6);
  EXPECT_EQ(Warehouse_Ewai_tuhao::get_tuhao_huocang(), 4);
  EXPECT_EQ(Warehouse_kefang_cnt::getBasicMax_huocang_cnt(), 100);
  EXPECT_EQ(Warehouse_kefang_cnt::getAll_huocang_cnt(), 110);
  EXPECT_EQ(Warehouse_kefang_cnt::getKefangCnt(), 110);
}

}  // namespace
