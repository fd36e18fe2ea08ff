// The held goods, the cargo-hold capacity, the extra holds and the warehouse panel.
#include <gtest/gtest.h>

#include "app/models/Dialogs/SellItemsDialog.h"
#include "app/models/SelectedItem/SelectedItem.h"
#include "app/models/TeachState/TeachState.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_chuzu.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_dulvar.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_tuhao.h"
#include "app/scenes/MainSceneSub/TeachScenes/TeachScene_7.h"
#include "model_fixture.h"

namespace {

using model_test::ModelFixture;
using model_test::purchase;
using model_test::sale;
using model_test::slotName;
using model_test::unitsHeld;

// The tests drive the warehouse model directly and check the lists behind it as well as the labels
// and pictures of the panel. What is held lives in three lists read by one 1-based index: goods,
// average price and count. held() joins them into one snapshot, so a list that falls out of step
// shows up in a comparison. Free space and the extra holds are static state too, and
// initWarehouse() is the run start that recomputes them. Extra holds therefore have to be set
// before that call to show in the capacity.
class WarehouseTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    // Enough that money never causes a refusal: the dearest single purchase below costs 3 * 26000
    // = 78,000. The refusals seen here come from the kinds, space, listing or stock rules.
    PlayerMoney::setPlayerMoney(1e9);
    // Goods k sits at goods[k - 1], so goods[7] in a test is goods 8.
    goods = {MarketBgData::Item_1_huangjin_data,     MarketBgData::Item_2_siliaoji_data,
             MarketBgData::Item_3_fangdumianju_data, MarketBgData::Item_4_zhuanjiyindou_data,
             MarketBgData::Item_5_guochanjiche_data, MarketBgData::Item_6_digouyou_data,
             MarketBgData::Item_7_jinkounaifen_data, MarketBgData::Item_8_shenpaishouji_data};
  }
  // Goods k bought n at price p.
  void buy(int k, int n, int p) {
    // purchase() takes no price, so the price is put on the goods first. It stays there
    // afterwards, and a later sale uses it unless a test sets another.
    goods[k - 1]->setPrice(p);
    ASSERT_EQ(purchase(goods[k - 1], n), "");
  }
  // Equality covers name, average and count, so comparing two vectors of Held checks the order of
  // the entries as well.
  struct Held {
    std::string name;
    int aver, cnt;
    friend bool operator==(const Held&, const Held&) = default;
    // Lets a failed comparison print entries in the form "name 110x15" instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& o, const Held& h) {
      return o << h.name << " " << h.aver << "x" << h.cnt;
    }
  };
  // Walks the indices from 1 until no goods is returned, so it relies on the entries having no
  // gaps. A goods without a count appears with -1, which no expectation matches.
  std::vector<Held> held() const {
    std::vector<Held> all;
    for (int i = 1; WarehouseBgData::getIndex_I_Item(i); ++i)
      all.push_back({WarehouseBgData::getIndex_I_Item(i)->getName(), Warehouse_AverPrice::getAverPrice_Index_I(i),
                     Warehouse_ItemsCnt::getCnt_Index_I(i).value_or(-1)});
    return all;
  }
  Held heldGoods(int k, int aver, int cnt) const { return {goods[k - 1]->getName(), aver, cnt}; }
  std::string slotPicture(int i) const { return button(slotName("wuhuo", i, "name"))->normalTexture(); }
  std::string capacity() const { return text("Label_rongliang_zongshu"); }
  // The listing holds goods 1 to 5.
  void listGoods1To5() { MarketBgData::TeachDataSet(*stage, 1, false); }

  std::vector<ItemBase::Ptr> goods;
};

// The limit applies to kinds, not units. With four held, goods 8 may still become the fifth; with
// five held, goods 6 is refused while goods 3, already there, is accepted.
TEST_F(WarehouseTest, FiveKindsAtMostButAHeldKindCanAlwaysBeBoughtAgain) {
  for (int k = 1; k <= 4; ++k) buy(k, 1, 100);
  EXPECT_TRUE(WarehouseBgData::canBuyItem_kind(goods[7]));
  buy(5, 1, 100);
  EXPECT_FALSE(WarehouseBgData::canBuyItem_kind(goods[5]));
  EXPECT_EQ(purchase(goods[5], 1), "仓库最多只能买入5种商品。");
  EXPECT_TRUE(WarehouseBgData::canBuyItem_kind(goods[2]));
  EXPECT_EQ(purchase(goods[2], 1), "");
  // The second purchase of goods 3 merged into its entry instead of adding a sixth.
  EXPECT_EQ(held().size(), 5u);
}

// 70 of the 100 basic holds are filled, so 30 is the last count that fits and 31 the first that
// does not.
TEST_F(WarehouseTest, SpaceCheckAndItsRefusals) {
  buy(1, 70, 10);
  EXPECT_EQ(Warehouse_kefang_cnt::getKefangCnt(), 30);
  EXPECT_TRUE(WarehouseBgData::canBuyItem_cnt(30));
  EXPECT_FALSE(WarehouseBgData::canBuyItem_cnt(31));
  EXPECT_EQ(purchase(goods[1], 31), "仓库只够放下30个商品。");
  // 40 is more than the 30 free, so the whole decrement is dropped: the count neither goes to -10
  // nor stops at 0.
  Warehouse_kefang_cnt::minus_kefangCnt(40);
  EXPECT_EQ(Warehouse_kefang_cnt::getKefangCnt(), 30) << "a decrement beyond the free space is ignored";
  // Fills the space exactly, 30 - 30 = 0, which switches the next refusal from "only room for N"
  // to "already full".
  buy(2, 30, 10);
  EXPECT_EQ(purchase(goods[2], 1), "仓库已经放满了。");
  EXPECT_EQ(capacity(), "0/100");
}

TEST_F(WarehouseTest, MergingRoundsTheWeightedAverageDown) {
  struct Case {
    int heldCnt, heldAver, boughtCnt, boughtPrice, aver;
  };
  // Worked out: (10*100 + 5*131) / 15 = 110.33 gives 110, (10*1500 + 5*1342) / 15 = 1447.33 gives
  // 1447, and (1000 + 2*1001) / 3 = 1000.67 gives 1000. Only the last case tells rounding down
  // from rounding to nearest.
  const Case cases[] = {{10, 100, 5, 131, 110}, {10, 1500, 5, 1342, 1447}, {1, 1000, 2, 1001, 1000}};
  for (const auto& c : cases) {
    // Empties the warehouse between cases; otherwise the first buy would merge with the goods 3
    // left by the case before.
    WarehouseBgData::initWarehouse(*stage);
    buy(3, c.heldCnt, c.heldAver);
    buy(3, c.boughtCnt, c.boughtPrice);
    EXPECT_EQ(held(), (std::vector<Held>{heldGoods(3, c.aver, c.heldCnt + c.boughtCnt)}));
  }
}

TEST_F(WarehouseTest, SellingAnEntryOutMovesTheLaterOnesUpAndTheNextKindIsAppended) {
  // A sale is refused for goods the market does not list, so the listing has to be in place first.
  listGoods1To5();
  // A different price for each kind makes an average that did not move along with its goods
  // visible.
  for (int k = 1; k <= 4; ++k) buy(k, 10, 100 * k);
  ASSERT_EQ(sale(2, 10), "");
  EXPECT_EQ(held(), (std::vector<Held>{heldGoods(1, 100, 10), heldGoods(3, 300, 10), heldGoods(4, 400, 10)}));
  // Entry 2 is gone, so slot 2 now shows goods 3 and slot 3 goods 4. Slot 4 lost its entry and has
  // to be blanked, or goods 4 would appear twice.
  EXPECT_EQ(slotPicture(2), goods[2]->getHuocangPath());
  EXPECT_EQ(slotPicture(3), goods[3]->getHuocangPath());
  EXPECT_EQ(slotPicture(4), Warehouse::BLANK_PIC);
  EXPECT_EQ(text(slotName("wuhuo", 4, "price")), "");
  EXPECT_EQ(text(slotName("wuhuo", 4, "cnt")), "");
  // The new kind takes the freed entry 4 at the end, not the place where goods 2 was.
  buy(5, 2, 500);
  EXPECT_EQ(held().back(), heldGoods(5, 500, 2));
  EXPECT_EQ(held().size(), 4u);
}

TEST_F(WarehouseTest, APartialSaleKeepsTheAverageAndASoldOutGoodsStartsAnew) {
  listGoods1To5();
  buy(1, 10, 1342);
  // The market price moves after the purchase. The sale pays this new price, while the average
  // stays the 1342 that was paid.
  goods[0]->setPrice(3759);
  ASSERT_EQ(sale(1, 4), "");
  EXPECT_EQ(held(), (std::vector<Held>{heldGoods(1, 1342, 6)}));
  // 1e9 - 10 * 1342 + 4 * 3759 = 1,000,001,616.
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 1e9 - 13420 + 4 * 3759);
  ASSERT_EQ(sale(1, 6), "");
  EXPECT_TRUE(held().empty());
  // If the old entry had survived the sell-out, its 1342 could still weigh on this average;
  // exactly 2000 shows a fresh entry.
  buy(1, 1, 2000);
  EXPECT_EQ(held(), (std::vector<Held>{heldGoods(1, 2000, 1)}));
}

TEST_F(WarehouseTest, SaleRefusals) {
  listGoods1To5();
  buy(1, 10, 100);
  buy(8, 3, 100);  // goods 8 is not listed this week
  // sale() takes the entry index, not the goods number: entry 2 is goods 8.
  EXPECT_EQ(sale(2, 1), "市场中没有这种货物，你无法出售！");
  EXPECT_EQ(sale(1, 11), "你的库存不足，请填写正确数量。");
  EXPECT_FALSE(Warehouse_ItemsCnt::isItemsEnoughToSell(3, 1)) << "no entry 3";
  // A missing entry does not pass for one with 0 units left, even when 0 is the amount asked
  // about.
  EXPECT_FALSE(Warehouse_ItemsCnt::isItemSellAllOut(3, 0));
  // Calls the list directly, past the stock check that sale() makes, to show that the list guards
  // itself too.
  Warehouse_ItemsCnt::minusCnt_Index_I(1, 11);
  EXPECT_EQ(Warehouse_ItemsCnt::getCnt_Index_I(1), 10) << "a decrement below 0 is ignored";
  // Each getter has its own answer for a missing entry: no value for the count, 0 for the average
  // and null for the goods.
  EXPECT_EQ(Warehouse_ItemsCnt::getCnt_Index_I(3), std::nullopt);
  EXPECT_EQ(Warehouse_AverPrice::getAverPrice_Index_I(3), 0);
  EXPECT_EQ(WarehouseBgData::getIndex_I_Item(3), nullptr);
  // The lookup returns the 1-based entry index, or -1 for goods not held.
  EXPECT_EQ(WarehouseBgData::isItemInWarehouse(goods[7]), 2);
  EXPECT_EQ(WarehouseBgData::isItemInWarehouse(goods[6]), -1);
}

TEST_F(WarehouseTest, ExtraHoldsCountInTheCapacityFromTheFirstLabelOn) {
  Warehouse_Ewai_dulvar::set_dulvar_huocang(20);
  Warehouse_Ewai_tuhao::set_tuhao_huocang(5);
  // The run start takes the extra holds into the free space and the label at once: 100 + 20 + 5 =
  // 125.
  WarehouseBgData::initWarehouse(*stage);
  EXPECT_EQ(Warehouse_kefang_cnt::getKefangCnt(), 125);
  EXPECT_EQ(Warehouse_kefang_cnt::getAll_huocang_cnt(), 125);
  EXPECT_EQ(Warehouse_Ewai::getTotal_EwaiHuocang(), 25);
  EXPECT_EQ(capacity(), "125/125");
  EXPECT_EQ(Warehouse_kefang_cnt::get_Kefang_Bili_Label(), "125/125");
}

TEST_F(WarehouseTest, RentedHoldsLastOneRun) {
  buy(1, 40, 10);
  // Renting takes two calls, one for the maximum and one for the free space. With only one of
  // them, free space plus units held would no longer equal the total. Here 60 + 10 = 70 are free
  // of 100 + 10 = 110.
  Warehouse_kefang_cnt::add_MaxkefangCnt(10);
  Warehouse_kefang_cnt::add_kefangCnt(10);
  Warehouse::set_KeyongBili_Label();
  EXPECT_EQ(Warehouse_kefang_cnt::getBasicMax_huocang_cnt(), 110);
  EXPECT_EQ(capacity(), "70/110");
  EXPECT_EQ(Warehouse_kefang_cnt::getKefangCnt() + unitsHeld(), Warehouse_kefang_cnt::getAll_huocang_cnt());
  // Drops both the 10 rented holds and the 40 units, so the label returns to the basic 100.
  WarehouseBgData::initWarehouse(*stage);
  EXPECT_EQ(Warehouse_kefang_cnt::getBasicMax_huocang_cnt(), 100);
  EXPECT_EQ(capacity(), "100/100");
}

TEST_F(WarehouseTest, EarnedHoldsStopAt100Owned) {
  Warehouse_Ewai_dulvar::set_dulvar_huocang(95);
  // 95 + 5 reaches the limit of 100 exactly; 6 would make 101.
  EXPECT_TRUE(Warehouse_Ewai_dulvar::can_add_dulvar_huocang(5));
  EXPECT_FALSE(Warehouse_Ewai_dulvar::can_add_dulvar_huocang(6));
  // Rented-out holds are still owned: they count against the limit.
  Warehouse_Ewai_chuzu::save(10);
  // Only 85 remain on hand, but 10 are rented out, so 95 are owned. Judged by the 85 alone, adding
  // 6 would wrongly be allowed.
  Warehouse_Ewai::minusChuzu_EwaiHuocang(10);
  EXPECT_EQ(Warehouse_Ewai_dulvar::get_dulvar_huocang(), 85);
  EXPECT_FALSE(Warehouse_Ewai_dulvar::can_add_dulvar_huocang(6));
  EXPECT_TRUE(Warehouse_Ewai_dulvar::can_add_dulvar_huocang(5));
}

TEST_F(WarehouseTest, TakingExtraHoldsUsesEarnedHoldsFirst) {
  struct Case {
    int take, dulvar, tuhao;
  };
  // Of 30 taken, 20 come from dulvar and the other 10 from tuhao, leaving 0 and 5. Taking 36
  // exceeds the 35 there are, and -1 is no amount to take, so both leave the counts untouched.
  const Case cases[] = {{30, 0, 5}, {20, 0, 15}, {5, 15, 15}, {35, 0, 0}, {36, 20, 15}, {-1, 20, 15}};
  for (const auto& c : cases) {
    Warehouse_Ewai_dulvar::set_dulvar_huocang(20);
    Warehouse_Ewai_tuhao::set_tuhao_huocang(15);
    EXPECT_EQ(Warehouse_Ewai::canChuzu_EwaiHuocang(c.take), c.take <= 35);
    Warehouse_Ewai::minusChuzu_EwaiHuocang(c.take);
    EXPECT_EQ(Warehouse_Ewai_dulvar::get_dulvar_huocang(), c.dulvar) << "take " << c.take;
    EXPECT_EQ(Warehouse_Ewai_tuhao::get_tuhao_huocang(), c.tuhao) << "take " << c.take;
  }
  // tuhao still has 15 from the last case. Each decrement is one more than its count and is
  // ignored as a whole.
  Warehouse_Ewai_dulvar::set_dulvar_huocang(3);
  Warehouse_Ewai_dulvar::minus_dulvar_huocang(4);
  Warehouse_Ewai_tuhao::minus_tuhao_huocang(16);
  EXPECT_EQ(Warehouse_Ewai_dulvar::get_dulvar_huocang(), 3);
  EXPECT_EQ(Warehouse_Ewai_tuhao::get_tuhao_huocang(), 15);
}

TEST_F(WarehouseTest, RentedOutHoldsStayOwnedAndComeBack) {
  Warehouse_Ewai_dulvar::set_dulvar_huocang(20);
  Warehouse_Ewai_tuhao::set_tuhao_huocang(15);
  WarehouseBgData::initWarehouse(*stage);
  // save() records the rent-out while both counts are still whole; only then are the holds taken
  // away and the free space reduced, 135 - 30 = 105.
  Warehouse_Ewai_chuzu::save(30);
  Warehouse_Ewai::minusChuzu_EwaiHuocang(30);
  Warehouse_kefang_cnt::minus_kefangCnt(30);
  EXPECT_EQ(Warehouse_Ewai_dulvar::get_dulvar_huocang(), 0);
  EXPECT_EQ(Warehouse_Ewai_tuhao::get_tuhao_huocang(), 5);
  // Owned means on hand plus rented out: 0 + 20 for dulvar and 5 + 10 for tuhao.
  EXPECT_EQ(Warehouse_Ewai_chuzu::getOwned_dulvar_huocang(), 20);
  EXPECT_EQ(Warehouse_Ewai_chuzu::getOwned_tuhao_huocang(), 15);
  EXPECT_EQ(Warehouse_kefang_cnt::getKefangCnt(), 105);

  // Buying 5 earned holds afterwards: the owned count grows by 5.
  Warehouse_Ewai_dulvar::add_dulvar_huocang(5);
  EXPECT_EQ(Warehouse_Ewai_chuzu::getOwned_dulvar_huocang(), 25);

  // A run lost without the end dialogs: the next run start gives the holds back.
  WarehouseBgData::initWarehouse(*stage);
  // On hand again are 5 + 20 = 25 and 5 + 10 = 15, and the rent-out record is cleared so that
  // another run start cannot add them again. The capacity becomes 100 + 25 + 15 = 140.
  EXPECT_EQ(Warehouse_Ewai_dulvar::get_dulvar_huocang(), 25);
  EXPECT_EQ(Warehouse_Ewai_tuhao::get_tuhao_huocang(), 15);
  EXPECT_EQ(Warehouse_Ewai_chuzu::getChuzu_dulvar_huocang(), 0);
  EXPECT_EQ(capacity(), "140/140");
}

TEST_F(WarehouseTest, ReReadingTheSavedCountsAtTheRunEndIsNotCountedTwice) {
  Warehouse_Ewai_dulvar::set_dulvar_huocang(20);
  Warehouse_Ewai_tuhao::set_tuhao_huocang(15);
  Warehouse_Ewai_chuzu::save(25);
  // Takes all 20 of dulvar and 5 of tuhao.
  Warehouse_Ewai::minusChuzu_EwaiHuocang(25);
  // The end dialogs re-read the saved (owned) counts.
  Warehouse_Ewai_dulvar::set_dulvar_huocang(Warehouse_Ewai_chuzu::getOwned_dulvar_huocang());
  Warehouse_Ewai_tuhao::set_tuhao_huocang(Warehouse_Ewai_chuzu::getOwned_tuhao_huocang());
  EXPECT_EQ(Warehouse_Ewai_dulvar::get_dulvar_huocang(), 20);
  EXPECT_EQ(Warehouse_Ewai_tuhao::get_tuhao_huocang(), 15);
  // The rented-out holds are already back in the counts. Adding them again here would give 40 and
  // 20 instead of 20 and 15.
  WarehouseBgData::initWarehouse(*stage);
  EXPECT_EQ(Warehouse_Ewai_dulvar::get_dulvar_huocang(), 20);
  EXPECT_EQ(Warehouse_Ewai_tuhao::get_tuhao_huocang(), 15);
}

TEST_F(WarehouseTest, ThePanelShowsPricesAndCountsUnformatted) {
  buy(8, 3, 26000);
  // Goods 8 is shown in slot 1 because slots follow the entries, not the goods numbers. The price
  // has no digit grouping.
  EXPECT_EQ(text(slotName("wuhuo", 1, "price")), "26000");
  EXPECT_EQ(text(slotName("wuhuo", 1, "cnt")), "3");
  EXPECT_EQ(slotPicture(1), goods[7]->getHuocangPath());
  EXPECT_EQ(button(slotName("wuhuo", 1, "name"))->pressedTexture(), goods[7]->getHuocangPath());
  EXPECT_EQ(button(slotName("wuhuo", 1, "name"))->title(), "");
  EXPECT_EQ(capacity(), "97/100");
}

TEST_F(WarehouseTest, ARunStartBlanksTheGoodsOfThePreviousRun) {
  buy(1, 5, 100);
  buy(2, 5, 100);
  // The run start has to repaint the panel as well as empty the lists, or the two filled slots
  // would keep their old pictures and numbers.
  WarehouseBgData::initWarehouse(*stage);
  EXPECT_TRUE(held().empty());
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(slotPicture(i), Warehouse::BLANK_PIC);
    EXPECT_EQ(text(slotName("wuhuo", i, "price")), "");
    EXPECT_EQ(text(slotName("wuhuo", i, "cnt")), "");
  }
  EXPECT_EQ(capacity(), "100/100");
}

TEST_F(WarehouseTest, SlotTapsActInPlayAndInTheTutorialOnlyOnSlot1WhileStep7Shows) {
  buy(1, 5, 100);
  buy(2, 5, 100);
  ASSERT_TRUE(h.tap(slotName("wuhuo", 2, "name")));
  // The tap reaches the button, but its handler does nothing outside play.
  EXPECT_EQ(clicks(), 0) << "paused";

  GameState::setGamePlay();
  ASSERT_TRUE(h.tap(slotName("wuhuo", 2, "name")));
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(SelectedItem::getCangkuSelectedItemIndex(), 2);
  EXPECT_EQ(SelectedItem::getCangkuSelectedItem(), goods[1]);
  EXPECT_TRUE(SellItemsDialog::isDialogShown()) << "a filled slot opens the sell dialog";
  ASSERT_TRUE(h.tap("Button_guanbi"));
  ASSERT_TRUE(h.tap(slotName("wuhuo", 4, "name")));
  // The three clicks are the tap on slot 2, the dialog's close button and this empty slot.
  EXPECT_EQ(clicks(), 3) << "an empty slot only clicks";
  EXPECT_FALSE(SellItemsDialog::isDialogShown());
  // The empty slot left the earlier selection alone.
  EXPECT_EQ(SelectedItem::getCangkuSelectedItemIndex(), 2);

  TeachState::set(true);
  ASSERT_TRUE(h.tap(slotName("wuhuo", 1, "name")));
  ASSERT_TRUE(h.tap(slotName("wuhuo", 2, "name")));
  EXPECT_EQ(clicks(), 3) << "tutorial before step 7: no response";
  // Marks step 7 as showing, which opens slot 1 and no other. Slot 2 is tapped first, so the
  // unchanged click count belongs to it alone.
  TeachScene_7::setDialogShown();
  ASSERT_TRUE(h.tap(slotName("wuhuo", 2, "name")));
  EXPECT_EQ(clicks(), 3) << "slot 2 never acts in the tutorial";
  ASSERT_TRUE(h.tap(slotName("wuhuo", 1, "name")));
  EXPECT_EQ(clicks(), 4);
  EXPECT_TRUE(SellItemsDialog::isDialogShown());
  EXPECT_EQ(SelectedItem::getCangkuSelectedItemIndex(), 1);
  EXPECT_EQ(SelectedItem::getCangkuSelectedItem(), goods[0]);
}

TEST_F(WarehouseTest, ThePanelIgnoresSlotsOutside1To5) {
  // 0 and 6 are the nearest indices outside the panel; neither may touch a slot or fail.
  Warehouse::showWarehouse_I_info(0, "x.png", "1", "2");
  Warehouse::showWarehouse_I_info(6, "x.png", "1", "2");
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(slotPicture(i), Warehouse::BLANK_PIC);
}

}  // namespace
