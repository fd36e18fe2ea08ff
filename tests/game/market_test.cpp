// The weekly market roll, the market news, the tutorial listing and the market slots.
#include <gtest/gtest.h>

#include "app/models/Dialogs/BuyItemsDialog.h"
#include "app/models/SelectedItem/SelectedItem.h"
#include "app/models/TeachState/TeachState.h"
#include "model_fixture.h"

namespace {

using model_test::ModelFixture;
using model_test::ShownNews;
using model_test::slotName;

// Checks how the market fills its five slots, when news follows a roll and how the slots answer
// taps. Tests feed platform::Random a script of draws, run a roll or a tutorial listing, and then
// compare the MarketBgData items with the texture and price text of the slot buttons.
// expectScriptUsed() ties the two together: it shows that the code took as many draws as the
// script held, so adding, dropping or reordering a draw in the roll breaks these tests. The game
// state matters too, since news and slot taps have an effect only in play.
const std::string kFallDir = "image/MainScene/NewsDialog/newTexts_shichang/die_wupin";
// Both strings are path prefixes that end in the middle of a file name. The goods number and
// ".png" complete them, so a fall of goods 8 shows die_wupin8.png.
const std::string kRiseDir = "image/MainScene/NewsDialog/newTexts_shichang/zhang_wupin";

class MarketTest : public ModelFixture {
 protected:
  // Needs a listing to exist: before the first one getIndex_I_Item() returns null, and this helper
  // dereferences it.
  std::vector<std::string> listedNames() const {
    std::vector<std::string> names;
    for (int i = 1; i <= 5; ++i) names.push_back(MarketBgData::getIndex_I_Item(i)->getName());
    return names;
  }
  static std::string name(int k) { return ItemBase::catalogue(k).name; }
  // Goods k stands at index k - 1. The tests rely on this order when they match goods with saved
  // prices and types.
  static std::vector<ItemBase::Ptr> allGoods() {
    return {MarketBgData::Item_1_huangjin_data,     MarketBgData::Item_2_siliaoji_data,
            MarketBgData::Item_3_fangdumianju_data, MarketBgData::Item_4_zhuanjiyindou_data,
            MarketBgData::Item_5_guochanjiche_data, MarketBgData::Item_6_digouyou_data,
            MarketBgData::Item_7_jinkounaifen_data, MarketBgData::Item_8_shenpaishouji_data};
  }
  std::string slotPicture(int i) const { return button(slotName("huowu", i, "name"))->normalTexture(); }
  std::string slotPrice(int i) const { return text(slotName("huowu", i, "price")); }

  // Slots take goods 8, 1, 7, 2, 6 (pool draws 8, 1, 6, 1, 4), priced low, middle, low, high, low.
  static std::vector<int> rollDraws() { return {8, 1, 6, 1, 4, 1, 3000, 9, 2500, 1, 130, 10, 600, 1, 300}; }
};

TEST_F(MarketTest, StaysBlankUntilTheFirstListing) {
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(slotPicture(i), Market::BLANK_PIC);
    EXPECT_EQ(button(slotName("huowu", i, "name"))->pressedTexture(), Market::BLANK_PIC);
    EXPECT_EQ(slotPrice(i), "");
    EXPECT_EQ(MarketBgData::getIndex_I_Item(i), nullptr);
  }
}

TEST_F(MarketTest, ARollTakesFiveDistinctGoodsInDrawOrderAndPricesThemInSlotOrder) {
  // The first five draws are positions in a shrinking pool. From 1..8, draw 8 takes goods 8 and
  // draw 1 takes goods 1; draw 6 of the remaining 2..7 is goods 7, draw 1 is goods 2, and draw 4
  // of 3..6 is goods 6. Five pairs follow, one per slot, each a draw that picks the price band and
  // then the price itself.
  platform::Random::script(rollDraws());
  // Passing false leaves out the news step, so the roll takes exactly the 15 scripted draws even
  // though news would otherwise need more.
  MarketBgData::itemsChangeOnce(*stage, false);
  expectScriptUsed();
  EXPECT_EQ(listedNames(), (std::vector<std::string>{name(8), name(1), name(7), name(2), name(6)}));
  const int prices[5] = {3000, 2500, 130, 600, 300};
  // The type records the price band: 1 is low, 2 middle and 3 high. In the script the band draws
  // 1, 9 and 10 lead to these types.
  const int types[5] = {1, 2, 1, 3, 1};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(MarketBgData::getIndex_I_Item(i)->getPrice(), prices[i - 1]);
    EXPECT_EQ(MarketBgData::getIndex_I_Item(i)->getPriceChangedType(), types[i - 1]);
    EXPECT_EQ(slotPrice(i), std::to_string(prices[i - 1]));
    EXPECT_EQ(slotPicture(i), MarketBgData::getIndex_I_Item(i)->getMarketPath());
    EXPECT_EQ(button(slotName("huowu", i, "name"))->pressedTexture(), slotPicture(i));
  }
  EXPECT_TRUE(news().empty());
}

TEST_F(MarketTest, GoodsNotListedKeepTheirLastPriceAndType) {
  // A seeded roll first gives the goods a history, so the saved values need not be those they were
  // created with.
  platform::Random::seed(7);
  MarketBgData::itemsChangeOnce(*stage, false);
  // The pointers are fetched once and read again after the second roll, which works because a roll
  // updates the existing goods objects instead of replacing them.
  const auto goods = allGoods();
  std::vector<std::pair<int, int>> before;
  for (const auto& g : goods) before.emplace_back(g->getPrice(), g->getPriceChangedType());
  platform::Random::script({1, 1, 1, 1, 1});  // goods 1 to 5 listed; 6, 7, 8 are not
  // This script continues the one before it, and the single roll below uses up both: five picks,
  // then five band and price pairs.
  platform::Random::script({1, 1500, 1, 60, 1, 150, 1, 50, 1, 5000});
  MarketBgData::itemsChangeOnce(*stage, false);
  expectScriptUsed();
  for (int k = 6; k <= 8; ++k) {
    EXPECT_EQ(goods[k - 1]->getPrice(), before[k - 1].first) << "goods " << k;
    EXPECT_EQ(goods[k - 1]->getPriceChangedType(), before[k - 1].second) << "goods " << k;
  }
  // Shows that the second roll did reprice a listed item. Without it, a roll that did nothing
  // would pass the loop above.
  EXPECT_EQ(goods[0]->getPrice(), 1500);
}

TEST_F(MarketTest, NeverListsOneGoodsTwice) {
  // The fixed seed makes a failure repeatable, and the week in the message tells which roll it
  // was.
  platform::Random::seed(99);
  for (int week = 0; week < 200; ++week) {
    MarketBgData::itemsChangeOnce(*stage, false);
    auto names = listedNames();
    // Sorting puts equal names side by side, which adjacent_find needs in order to see a
    // duplicate.
    std::sort(names.begin(), names.end());
    ASSERT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "week " << week;
  }
}

TEST_F(MarketTest, MarketNewsNamesOneLowOrHighPricedGoodsInSlotOrder) {
  // Without play the draws would still be made, but no pop-up would appear.
  GameState::setGamePlay();
  struct Case {
    int pick;  // among the candidates: slots 1 (goods 8, low), 3 (goods 7, low), 4 (goods 2, high), 5 (goods 6, low)
    std::string picture;
  };
  // Slot 2 is middle-priced and is skipped, so a pick counts candidates rather than slots: pick 3
  // means slot 4, which holds goods 2 at a high price, hence the rise picture.
  const Case cases[] = {{1, kFallDir + "8.png"}, {2, kFallDir + "7.png"}, {3, kRiseDir + "2.png"}, {4, kFallDir + "6.png"}};
  for (const auto& c : cases) {
    auto draws = rollDraws();
    draws.push_back(5);  // the 5-in-8 draw: news
    draws.push_back(c.pick);
    platform::Random::script(draws);
    MarketBgData::itemsChangeOnce(*stage);  // no second argument: news may come
    expectScriptUsed();
    EXPECT_EQ(news(), (std::vector<ShownNews>{{"市场动态", "", c.picture, GameConstant::DialogLayer1}}))
        << "pick " << c.pick;
    // Needed before the next case, because news that arrives while another is open is dropped.
    closeAllNews();
  }
}

TEST_F(MarketTest, NoNewsOnADrawAbove5OrWhenEveryListedGoodsIsMiddlePriced) {
  GameState::setGamePlay();
  auto draws = rollDraws();
  // The news draw succeeds from 1 to 5, so 6 is the first value that brings none, and no candidate
  // draw follows it.
  draws.push_back(6);
  platform::Random::script(draws);
  MarketBgData::itemsChangeOnce(*stage);
  expectScriptUsed();
  EXPECT_TRUE(news().empty());

  // Goods 1 to 5 all get band draw 9, the middle one. The closing 1 would allow news, but there is
  // no candidate to name.
  platform::Random::script({1, 1, 1, 1, 1, 9, 3000, 9, 200, 9, 1000, 9, 200, 9, 20000, 1});
  MarketBgData::itemsChangeOnce(*stage);
  expectScriptUsed();  // the 5-in-8 draw is made, no candidate draw follows
  EXPECT_TRUE(news().empty());
}

TEST_F(MarketTest, NewsIsDroppedWhileOneIsOpenAndNotShownOutsidePlay) {
  auto draws = rollDraws();
  // Both news draws are scripted although nothing will be shown. The state is looked at after
  // drawing, so a pause does not shift the random sequence.
  draws.insert(draws.end(), {1, 1});
  platform::Random::script(draws);
  MarketBgData::itemsChangeOnce(*stage);
  expectScriptUsed();
  EXPECT_TRUE(news().empty()) << "paused: no pop-up";

  GameState::setGamePlay();
  // The first pop-up is left open on purpose. The second roll takes its 17 draws as well, yet its
  // news is discarded.
  for (int week = 0; week < 2; ++week) {
    auto again = rollDraws();
    again.insert(again.end(), {1, 4});
    platform::Random::script(again);
    MarketBgData::itemsChangeOnce(*stage);
  }
  expectScriptUsed();
  EXPECT_EQ(news().size(), 1u);
}

TEST_F(MarketTest, TheTutorialListsGoods1To5AtFixedPricesAndKeepsTheirTypes) {
  GameState::setGamePlay();
  const auto typeOf = [](int slot) { return MarketBgData::getIndex_I_Item(slot)->getPriceChangedType(); };
  std::vector<int> typesBefore;
  // Saved by goods number. The tutorial puts goods i in slot i, so index i - 1 fits both when they
  // are compared below.
  for (const auto& goods : allGoods()) typesBefore.push_back(goods->getPriceChangedType());

  MarketBgData::TeachDataSet(*stage, 1, false);
  // No script was set, so this also confirms that a listing without news needs no scripted draw.
  expectScriptUsed();
  EXPECT_EQ(listedNames(), (std::vector<std::string>{name(1), name(2), name(3), name(4), name(5)}));
  const std::vector<std::string> week1 = {"1342", "291", "558", "89", "11672"};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(slotPrice(i), week1[i - 1]);
    EXPECT_EQ(typeOf(i), typesBefore[i - 1]);
  }
  EXPECT_TRUE(news().empty());

  platform::Random::script({8});  // the news draw of the second tutorial week: none
  MarketBgData::TeachDataSet(*stage, 2);
  expectScriptUsed();
  const std::vector<std::string> week2 = {"3759", "76", "771", "112", "10231"};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(slotPrice(i), week2[i - 1]);
}

TEST_F(MarketTest, TutorialNewsIsJudgedByThePriceTypesOfTheLastDraw) {
  GameState::setGamePlay();
  // Goods 1 to 8 made afresh with known types: goods 2 high, the others middle.
  platform::Random::script({9, 3000, 10, 500, 9, 500, 9, 200, 9, 20000, 9, 500, 9, 500, 9, 7000});
  // Creating the goods takes a band draw and a price draw for each of the eight, 16 in all. The
  // pair 10, 500 makes goods 2 the one with a high type.
  MarketBgData::createAllItems();
  platform::Random::script({2, 1});  // news: the one candidate
  MarketBgData::TeachDataSet(*stage, 2);
  expectScriptUsed();
  ASSERT_EQ(news().size(), 1u);
  // The tutorial overwrites the price but not the type. Goods 2 goes from 500 to 76 and still
  // counts as high, so the news reports a rise.
  EXPECT_EQ(news()[0].picture, kRiseDir + "2.png") << "a fixed price of 76 does not make it a fall";
}

TEST_F(MarketTest, CanSellItemKindFindsTheListingSlotByName) {
  platform::Random::script(rollDraws());
  MarketBgData::itemsChangeOnce(*stage, false);
  EXPECT_EQ(MarketBgData::canSellItem_kind(MarketBgData::Item_8_shenpaishouji_data), 1);
  EXPECT_EQ(MarketBgData::canSellItem_kind(MarketBgData::Item_6_digouyou_data), 5);
  // Goods 3 is not among the five listed, and it gets the same -1 as a null item. Slot numbers
  // start at 1, so -1 cannot be mistaken for one.
  EXPECT_EQ(MarketBgData::canSellItem_kind(MarketBgData::Item_3_fangdumianju_data), -1);
  EXPECT_EQ(MarketBgData::canSellItem_kind(nullptr), -1);
  EXPECT_EQ(MarketBgData::getIndex_I_Item(0), nullptr);
  EXPECT_EQ(MarketBgData::getIndex_I_Item(6), nullptr);
}

TEST_F(MarketTest, SlotTapsActOnlyInPlayAndInTheTutorialOnlyOnSlot1) {
  platform::Random::script(rollDraws());
  MarketBgData::itemsChangeOnce(*stage, false);

  ASSERT_TRUE(h.tap(slotName("huowu", 2, "name")));
  EXPECT_EQ(clicks(), 0) << "paused: not even a click";
  EXPECT_EQ(SelectedItem::getSelectedItem(), nullptr);

  GameState::setGamePlay();
  ASSERT_TRUE(h.tap(slotName("huowu", 2, "name")));
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(SelectedItem::getSelectedItem(), MarketBgData::getIndex_I_Item(2));
  EXPECT_TRUE(BuyItemsDialog::isDialogShown()) << "the slot opens the buy dialog";
  ASSERT_TRUE(h.tap("Button_guanbi"));
  // The second click comes from closing the buy dialog, which has to be gone before the slots are
  // tapped again.
  EXPECT_EQ(clicks(), 2);

  TeachState::set(true);
  for (int i = 2; i <= 5; ++i) ASSERT_TRUE(h.tap(slotName("huowu", i, "name")));
  EXPECT_EQ(clicks(), 2) << "tutorial: slots 2 to 5 give no response";
  EXPECT_FALSE(BuyItemsDialog::isDialogShown());
  // Slot 2 is still selected from the tap made before the tutorial. The ignored taps neither
  // cleared nor replaced it.
  EXPECT_EQ(SelectedItem::getSelectedItem(), MarketBgData::getIndex_I_Item(2));
  ASSERT_TRUE(h.tap(slotName("huowu", 1, "name")));
  EXPECT_EQ(clicks(), 3);
  EXPECT_EQ(SelectedItem::getSelectedItem(), MarketBgData::getIndex_I_Item(1));
  EXPECT_TRUE(BuyItemsDialog::isDialogShown());
}

TEST_F(MarketTest, ATapBeforeAnyListingOnlyClicks) {
  GameState::setGamePlay();
  ASSERT_TRUE(h.tap(slotName("huowu", 3, "name")));
  EXPECT_EQ(clicks(), 1);
  // The blank slot clicks like a filled one, but with no item behind it nothing is selected.
  EXPECT_EQ(SelectedItem::getSelectedItem(), nullptr);
}

TEST_F(MarketTest, ShowHuoWuIgnoresSlotsOutside1To5) {
  Market::showHuoWu_I_Info(0, "x.png", 5);
  Market::showHuoWu_I_Info(6, "x.png", 5);
  // Reading back all five slots also rules out that index 0 or 6 was moved to a neighbouring slot.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(slotPicture(i), Market::BLANK_PIC);
  Market::showHuoWu_I_Info(5, "a.png", 11672);
  EXPECT_EQ(slotPrice(5), "11672");
}

}  // namespace
