// Buying and selling on the main screen, tapped as a player does: a market or warehouse slot,
// the count typed into the entry box, OK. The checks run in a fixed order and only the first
// failing one speaks; counts are read as whole numbers from whatever was typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/models/Dialogs/BuyItemsDialog.h"
#include "app/models/Dialogs/SellItemsDialog.h"
#include "app/models/WarehouseBgData/WarehouseBgData.h"
#include "app/models/WarehouseBgData/Warehouse_AverPrice.h"
#include "app/models/WarehouseBgData/Warehouse_ItemsCnt.h"
#include "main_scene_fixture.h"
#include "support/RunInvariants.h"
#include "support/ScreenStandard.h"

namespace {

using main_scene_test::MainSceneFixture;
using main_scene_test::slot;

// Every goods of the catalogue, in goods order.
std::vector<ItemBase::Ptr> allGoods() {
  // The order is fixed, so holdOthers picks the same goods each time for the same arguments.
  return {MarketBgData::Item_1_huangjin_data,     MarketBgData::Item_2_siliaoji_data,
          MarketBgData::Item_3_fangdumianju_data, MarketBgData::Item_4_zhuanjiyindou_data,
          MarketBgData::Item_5_guochanjiche_data, MarketBgData::Item_6_digouyou_data,
          MarketBgData::Item_7_jinkounaifen_data, MarketBgData::Item_8_shenpaishouji_data};
}

// Starts every test inside a running game and adds helpers that fill the warehouse directly,
// without going through the buy dialog.
class TradeTest : public MainSceneFixture {
 protected:
  void SetUp() override {
    enter();
    startRun();
  }

  // Puts count units of goods into the warehouse at that average, as an earlier purchase would.
  static void hold(const ItemBase::Ptr& goods, int count, int average) {
    // Item, average price and count sit in three lists that share one index, so all three must be
    // extended together. The free space has to drop by the same count, and the last two calls
    // bring the screen up to date.
    WarehouseBgData::addItem(goods);
    Warehouse_AverPrice::insertAverPrice(average);
    Warehouse_ItemsCnt::insertCnt(count);
    Warehouse_kefang_cnt::minus_kefangCnt(count);
    WarehouseBgData::updateAllWarehouseUI();
    WarehouseBgData::update_KefangCnt();
  }
  // `kinds` goods other than `except` held, filling the warehouse up to `freeSpace` left.
  static void holdOthers(const ItemBase::Ptr& except, int kinds, int freeSpace) {
    // Number of units to spread over the kinds; it must be at least `kinds`, so that each gets one
    // or more. From 100 free, five kinds and a target of 2 give 98 units: 1, 1, 1, 1 and 94. With
    // no kinds asked for, nothing is held and freeSpace has no effect.
    int left = Warehouse_kefang_cnt::getKefangCnt() - freeSpace;
    for (const auto& goods : allGoods()) {
      if (kinds == 0) break;
      if (goods == except) continue;
      // Every kind takes a single unit except the last, which takes all that remains and so meets
      // the target exactly.
      const int count = kinds == 1 ? left : 1;
      hold(goods, count, 100);
      left -= count;
      --kinds;
    }
  }
  // A kind of -1 means that the market does not list the goods at present. The result is null when
  // everything is listed, so callers assert on it before use.
  static ItemBase::Ptr unlistedGoods() {
    for (const auto& goods : allGoods())
      if (MarketBgData::canSellItem_kind(goods) == -1) return goods;
    return nullptr;
  }

  // What a refused or empty OK must leave as it was.
  struct Snapshot {
    double cash, deposit;
    int freeSpace;
    std::vector<int> counts;
    // Compares every member, including the whole list of counts. Exact comparison of the amounts
    // is right here, because a refused trade must not touch them at all.
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
  };
  static Snapshot snapshot() {
    Snapshot s{PlayerMoney::getPlayerMoney(), PlayerCunkuan::getPlayerCunkuan(), Warehouse_kefang_cnt::getKefangCnt(),
               {}};
    // An empty slot is recorded as 0, so there are five entries however many kinds are held.
    for (int i = 1; i <= 5; ++i) s.counts.push_back(Warehouse_ItemsCnt::getCnt_Index_I(i).value_or(0));
    return s;
  }
};

// ---- buying ----

TEST_F(TradeTest, TheBuyDialogProposesWhatMoneyAndSpaceAllowAndBuysCashFirst) {
  // Cash and deposit make 10000 together, which pays for three units at 3000. Of the 9000 due,
  // 4000 comes from cash and the other 5000 from the deposit, leaving 0 and 1000.
  setMoney(4000, 6000);
  const auto goods = listAt(1, 3000);
  ASSERT_TRUE(h->tap(slot("huowu", 1)));
  EXPECT_EQ(entryText(), "3");
  EXPECT_EQ(text("Label_xuanzhong_item"), goods->getName());
  EXPECT_EQ(text("Label_neirong"), "你最多可以购买3个" + goods->getName());
  ASSERT_TRUE(h->tap("Button_mairu"));  // the proposal as it stands

  EXPECT_FALSE(BuyItemsDialog::isDialogShown());
  EXPECT_EQ(message(), "");
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 0);
  EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), 1000);
  EXPECT_EQ(Warehouse_kefang_cnt::getKefangCnt(), 97);
  EXPECT_EQ(text(slot("wuhuo", 1, "price")), "3000");
  EXPECT_EQ(text(slot("wuhuo", 1, "cnt")), "3");
  EXPECT_EQ(text("Label_rongliang_zongshu"), "97/100");
  EXPECT_EQ(text("Label_xianjin"), "0");
  EXPECT_EQ(text("Label_cunkuan"), "1000");
  EXPECT_EQ(h->find(GoodsCountDialog::kEntryBox), nullptr) << "the entry box leaves with the dialog";
  test_support::expectRunInvariants("after the purchase");
}

// The money would allow ten units in both rounds, so the smaller free space decides. At no space
// the dialog still opens and proposes 0.
TEST_F(TradeTest, TheProposalIsCappedByTheFreeSpace) {
  struct Case {
    int freeSpace;
    std::string proposed;
  };
  for (const Case& c : {Case{2, "2"}, Case{0, "0"}}) {
    setMoney(10000, 0);
    const auto goods = listAt(1, 1000);
    holdOthers(goods, 1, c.freeSpace);
    ASSERT_TRUE(h->tap(slot("huowu", 1)));
    EXPECT_EQ(entryText(), c.proposed);
    EXPECT_EQ(text("Label_neirong"), "你最多可以购买" + c.proposed + "个" + goods->getName());
    ASSERT_TRUE(h->tap("Button_guanbi"));
    // Empties the warehouse, so that the goods held for this round do not count in the next.
    WarehouseBgData::initTable();
  }
}

TEST_F(TradeTest, RefusalsComeInTheOrderMoneyKindsSpaceAndOnlyTheFirstSpeaks) {
  struct Case {
    const char* what;
    double cash, deposit;
    int otherKinds, freeSpace;
    std::string count, message;
  };
  // Rows that break two rules pin down the order. With 9000 and a price of 3000, asking for 5
  // exceeds both the three affordable units and the two free places, and the money message wins.
  // The last two counts do not fit an int, and "1e400" not even a double; both must be treated as
  // too many instead of wrapping round to a small number.
  const Case cases[] = {
      {"money short", 4000, 6000, 0, 100, "4", "你最多只买得起:3个"},
      {"five other kinds", 1e6, 0, 5, 95, "1", "仓库最多只能买入5种商品。"},
      {"space short", 30000, 0, 1, 2, "5", "仓库只够放下2个商品。"},
      {"warehouse full", 30000, 0, 1, 0, "1", "仓库已经放满了。"},
      {"money and space short", 9000, 0, 1, 2, "5", "你最多只买得起:3个"},
      {"kinds and space short", 1e6, 0, 5, 2, "5", "仓库最多只能买入5种商品。"},
      {"a count beyond any purse", 9000, 0, 0, 100, "1e400", "你最多只买得起:3个"},
      {"forty digits", 9000, 0, 0, 100, std::string(40, '9'), "你最多只买得起:3个"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WarehouseBgData::initTable();
    setMoney(c.cash, c.deposit);
    const auto goods = listAt(1, 3000);
    holdOthers(goods, c.otherKinds, c.freeSpace);
    // Taken after the other goods were put in, so the comparison covers the purchase attempt
    // alone.
    const auto before = snapshot();
    buy(1, c.count);
    EXPECT_EQ(message(), c.message);
    EXPECT_FALSE(BuyItemsDialog::isDialogShown()) << "a refused OK closes the dialog";
    EXPECT_EQ(snapshot(), before) << "nothing bought";
    test_support::expectRunInvariants(c.what);
    // The message box must go before the next round, which taps the market and reads a new
    // message.
    ASSERT_TRUE(h->tap("Button_queding"));
  }
}

// Unlike a refusal, which closes the dialog with a message, such input is ignored silently. "0.9"
// and "-0.5" belong here because their whole part is 0.
TEST_F(TradeTest, CountsThatAreNotAWholePositiveNumberDoNothingAndKeepTheDialogOpen) {
  setMoney(100000, 0);
  listAt(1, 1000);
  // One snapshot serves all rounds, since none of them may change anything.
  const auto before = snapshot();
  for (const std::string typed : {"", "abc", "-5", "0", "nan", "-0.5", "0.9"}) {
    SCOPED_TRACE("typed \"" + typed + "\"");
    ASSERT_TRUE(h->tap(slot("huowu", 1)));
    ASSERT_TRUE(typeCount(typed));
    ASSERT_TRUE(h->tap("Button_mairu"));
    EXPECT_TRUE(BuyItemsDialog::isDialogShown());
    EXPECT_EQ(message(), "");
    EXPECT_EQ(snapshot(), before);
    ASSERT_TRUE(h->tap("Button_guanbi"));
    EXPECT_FALSE(BuyItemsDialog::isDialogShown());
  }
  EXPECT_EQ(snapshot(), before) << "the close button changes nothing after a count was typed";
}

// "2.9" counts as 2, so 2000 of the 100000 is spent.
TEST_F(TradeTest, AFractionalCountBuysItsWholePart) {
  setMoney(100000, 0);
  listAt(1, 1000);
  buy(1, "2.9");
  EXPECT_EQ(Warehouse_ItemsCnt::getCnt_Index_I(1), 2);
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 98000);
}

TEST_F(TradeTest, BuyingHeldGoodsMergesAtTheFlooredWeightedAverage) {
  struct Case {
    int heldCount, heldPrice, boughtCount, boughtPrice, average;
  };
  // The first case gives (10 * 1500 + 5 * 1342) / 15 = 1447.33, stored as 1447. The second gives
  // 3002 / 3 = 1000.67 and must become 1000, which tells flooring from rounding.
  for (const Case c : {Case{10, 1500, 5, 1342, 1447}, Case{1, 1000, 2, 1001, 1000}}) {
    WarehouseBgData::initTable();
    setMoney(1e6, 0);
    listAt(1, c.heldPrice);
    buy(1, std::to_string(c.heldCount));
    // Only the price of the slot should change here; the goods must be the same as before for the
    // two purchases to merge.
    listAt(1, c.boughtPrice);
    buy(1, std::to_string(c.boughtCount));
    EXPECT_EQ(Warehouse_ItemsCnt::getCnt_Index_I(1), c.heldCount + c.boughtCount);
    EXPECT_EQ(Warehouse_AverPrice::getAverPrice_Index_I(1), c.average);
    EXPECT_EQ(text(slot("wuhuo", 1, "price")), std::to_string(c.average));
    EXPECT_EQ(Warehouse_ItemsCnt::getCnt_Index_I(2), std::nullopt) << "one entry, not two";
  }
}

// The limit of five kinds concerns new kinds only. Four others and then these goods fill all five
// places, the goods themselves being fifth, and the purchase raises their count from 2 to 5.
TEST_F(TradeTest, WithFiveKindsHeldOneOfThemCanStillBeBought) {
  setMoney(1e6, 0);
  const auto goods = listAt(1, 500);
  holdOthers(goods, 4, 90);
  hold(goods, 2, 500);
  buy(1, "3");
  EXPECT_EQ(message(), "");
  EXPECT_EQ(Warehouse_ItemsCnt::getCnt_Index_I(5), 5);
}

// ---- selling ----

TEST_F(TradeTest, SellingAllAtThisWeeksPriceRemovesTheGoodsAndPaysTheCash) {
  // The sale uses the market price of 3759, giving 37590 for ten units; the 1342 paid earlier
  // plays no part in the proceeds.
  const auto goods = listAt(1, 3759);
  hold(goods, 10, 1342);
  setMoney(0, 5000);
  ASSERT_TRUE(h->tap(slot("wuhuo", 1)));
  EXPECT_EQ(entryText(), "10");
  EXPECT_EQ(text("Label_xuanzhong_item"), goods->getName());
  EXPECT_EQ(text("Label_neirong"), "你最多可以出售10个" + goods->getName());
  ASSERT_TRUE(h->tap("Button_maichu"));
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 37590);
  EXPECT_EQ(PlayerCunkuan::getPlayerCunkuan(), 5000) << "proceeds never go to the deposit";
  EXPECT_EQ(text("Label_cunkuan"), "5000");
  // Digits are grouped in fours from the right, so 37590 has a comma while the 5000 of the deposit
  // needs none.
  EXPECT_EQ(text("Label_xianjin"), "3,7590");
  EXPECT_EQ(Warehouse_kefang_cnt::getKefangCnt(), 100);
  // A slot without goods answers with a null pointer.
  EXPECT_EQ(WarehouseBgData::getIndex_I_Item(1), nullptr);
  EXPECT_EQ(text(slot("wuhuo", 1, "cnt")), "");
  test_support::expectRunInvariants("after the sale");
}

// Selling four of ten leaves six at the old average of 1342, since only purchases change it. The
// free space rises from 90 to 94.
TEST_F(TradeTest, APartialSaleKeepsTheAveragePrice) {
  const auto goods = listAt(1, 3759);
  hold(goods, 10, 1342);
  setMoney(0, 0);
  sell(1, "4");
  EXPECT_EQ(Warehouse_ItemsCnt::getCnt_Index_I(1), 6);
  EXPECT_EQ(Warehouse_AverPrice::getAverPrice_Index_I(1), 1342);
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 4 * 3759);
  EXPECT_EQ(Warehouse_kefang_cnt::getKefangCnt(), 94);
}

// Goods, count and price have to move up together. Each of the three goods has its own count and
// price, so a list left behind would show up in slot 2.
TEST_F(TradeTest, SellingOutTheSecondOfThreeMovesTheThirdUp) {
  const auto first = listAt(1, 100), second = listAt(2, 200), third = listAt(3, 300);
  hold(first, 1, 100);
  hold(second, 2, 200);
  hold(third, 3, 300);
  sell(2, "2");
  EXPECT_EQ(WarehouseBgData::getIndex_I_Item(2), third);
  EXPECT_EQ(text(slot("wuhuo", 2, "cnt")), "3");
  EXPECT_EQ(text(slot("wuhuo", 2, "price")), "300");
  EXPECT_EQ(text(slot("wuhuo", 3, "cnt")), "");
  // The slot now holds other goods: a new tap selects them afresh.
  ASSERT_TRUE(h->tap(slot("wuhuo", 2)));
  EXPECT_EQ(text("Label_xuanzhong_item"), third->getName());
  EXPECT_EQ(entryText(), "3");
}

// The last row breaks both rules and expects the message about the listing, which fixes the order
// of the checks.
TEST_F(TradeTest, SellRefusalsCheckTheListingBeforeTheCount) {
  struct Case {
    const char* what;
    bool listed;
    std::string count, message;
  };
  const Case cases[] = {
      {"more than held", true, "11", "你的库存不足，请填写正确数量。"},
      {"not listed", false, "3", "市场中没有这种货物，你无法出售！"},
      {"not listed and more than held", false, "11", "市场中没有这种货物，你无法出售！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WarehouseBgData::initTable();
    // The unlisted case leaves the market as it is and picks goods that it does not offer.
    const auto goods = c.listed ? listAt(1, 500) : unlistedGoods();
    ASSERT_TRUE(goods);
    hold(goods, 10, 400);
    const auto before = snapshot();
    sell(1, c.count);
    EXPECT_EQ(message(), c.message);
    EXPECT_FALSE(SellItemsDialog::isDialogShown());
    EXPECT_EQ(snapshot(), before);
    ASSERT_TRUE(h->tap("Button_queding"));
  }
}

// The proposal of 0 is not a positive count, so OK neither sells nor complains, and the same holds
// for text that is no valid count. A positive count for the same goods would be refused with a
// message and close the dialog.
TEST_F(TradeTest, AnUnlistedGoodsIsProposedAtZeroAndOkThenWaits) {
  const auto goods = unlistedGoods();
  ASSERT_TRUE(goods);
  hold(goods, 10, 400);
  ASSERT_TRUE(h->tap(slot("wuhuo", 1)));
  EXPECT_EQ(entryText(), "0");
  EXPECT_EQ(text("Label_neirong"), "市场中没有这种物品，不可出售！");
  ASSERT_TRUE(h->tap("Button_maichu"));
  EXPECT_TRUE(SellItemsDialog::isDialogShown());
  EXPECT_EQ(message(), "");
  for (const std::string typed : {"", "abc", "-5"}) {
    ASSERT_TRUE(typeCount(typed));
    ASSERT_TRUE(h->tap("Button_maichu"));
    EXPECT_TRUE(SellItemsDialog::isDialogShown()) << typed;
  }
}

// 900000 plus ten units at 10000 makes exactly 1000000, shown as "100,0000".
TEST_F(TradeTest, ASaleToAMillionShowsGroupsOfFour) {
  const auto goods = listAt(1, 10000);
  hold(goods, 10, 400);
  setMoney(900000, 0);
  sell(1, "10");
  EXPECT_EQ(text("Label_xianjin"), "100,0000");
}

// The tap itself succeeds, because the slot can be touched even when it holds nothing.
TEST_F(TradeTest, AnEmptyWarehouseSlotOpensNothing) {
  ASSERT_TRUE(h->tap(slot("wuhuo", 1)));
  EXPECT_FALSE(SellItemsDialog::isDialogShown());
}

// Both dialogs, with their longest prompts, on the narrowest and the widest window.
class TradeDialogShapeTest : public MainSceneFixture, public ::testing::WithParamInterface<std::pair<int, int>> {};

// The window size comes from the parameter, so this fixture enters the scene in the test body
// instead of in SetUp.
TEST_P(TradeDialogShapeTest, TheDialogsFitTheScreenWithTheirLongestTexts) {
  const auto [width, height] = GetParam();
  enter(width, height);
  startRun();
  setMoney(1e9, 0);
  // At a price of 1 the money is no limit, so the proposal is the whole free space, 100 units, and
  // the prompt gets a three-digit count.
  const auto goods = listAt(1, 1);
  ASSERT_TRUE(h->tap(slot("huowu", 1)));
  const test_support::ScreenChecks checks{.alsoInside = {"Image_bg", GoodsCountDialog::kEntryBox}};
  test_support::expectScreenStandard(*h, "buy dialog", checks);
  ASSERT_TRUE(h->tap("Button_guanbi"));

  // A full warehouse of the goods: the largest count the sell prompt can name.
  WarehouseBgData::addItem(goods);
  // The average and count belong to the goods added just above, so all three entries share an
  // index, and the free space falls to 0 to match.
  Warehouse_AverPrice::insertAverPrice(1);
  Warehouse_ItemsCnt::insertCnt(100);
  Warehouse_kefang_cnt::minus_kefangCnt(100);
  WarehouseBgData::updateAllWarehouseUI();
  ASSERT_TRUE(h->tap(slot("wuhuo", 1)));
  test_support::expectScreenStandard(*h, "sell dialog", checks);
  ASSERT_TRUE(h->tap("Button_guanbi"));
}

// Width comes first, then height.
INSTANTIATE_TEST_SUITE_P(Windows, TradeDialogShapeTest,
                         ::testing::Values(std::pair{540, 1170}, std::pair{540, 960}, std::pair{1707, 960}),
                         [](const auto& info) {
                           // Gives names such as "540x1170", since test names may not contain the
                           // brackets and commas of a printed pair.
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
