// The eight goods, their price draws and the two selections.
#include <gtest/gtest.h>

#include <set>

#include "app/models/ItemBase/ItemBase.h"
#include "app/models/SelectedItem/SelectedItem.h"
#include "platform/Random.h"

namespace {

// One goods' price bands: low goes with price type 1, mid with 2, high with 3, and both ends of a
// band count as inside. Bands can touch or overlap (goods 3 has mid 300 to 1700 and high 1400 to
// 4500), so a price alone does not tell its type.
struct Bands {
  PriceBand low, mid, high;
};

// The bands as the game's goods table gives them, goods 1 to 8.
const Bands kBands[8] = {
    {{1000, 2000}, {2000, 4000}, {10000, 15000}}, {{50, 150}, {150, 300}, {300, 600}},
    {{100, 300}, {300, 1700}, {1400, 4500}},      {{40, 100}, {100, 300}, {300, 600}},
    {{4000, 15000}, {15000, 30000}, {30000, 70000}}, {{100, 300}, {300, 700}, {700, 2000}},
    {{130, 300}, {300, 1500}, {1500, 3000}},      {{3000, 6000}, {6000, 9000}, {9000, 26000}},
};

// Picture file stems in goods order, so goods k is at index k - 1, as in kBands and makeAll. One
// stem serves both the Market and the Huocang folder.
const char* const kStems[8] = {"1_feicui_baoshi", "2_qingdao_daxia", "3_wumai_kouzhao", "4_zhushui_zhurou",
                               "5_diandong_qiche", "6_jinbo_jiu",     "7_jinkou_matong", "8_shuiguo_shouji"};

// Goods k sits at index k - 1. Constructing an item already draws from platform::Random, so
// callers seed it first.
std::vector<ItemBase::Ptr> makeAll() {
  return {std::make_shared<Item_1_huangjin>(),     std::make_shared<Item_2_siliaoji>(),
          std::make_shared<Item_3_fangdumianju>(), std::make_shared<Item_4_zhuanjiyindou>(),
          std::make_shared<Item_5_guochanjiche>(), std::make_shared<Item_6_digouyou>(),
          std::make_shared<Item_7_jinkounaifen>(), std::make_shared<Item_8_shenpaishouji>()};
}

TEST(GoodsTest, EachGoodsHasItsPicturesAndADistinctName) {
  platform::Random::seed(1);
  const auto all = makeAll();
  std::set<std::string> names;
  for (int k = 1; k <= 8; ++k) {
    const auto& item = all[k - 1];
    names.insert(item->getName());
    EXPECT_FALSE(item->getName().empty());
    EXPECT_EQ(item->getName(), ItemBase::catalogue(k).name);
    EXPECT_EQ(item->getMarketPath(), std::string("image/MainScene/ItemsPics/Market/") + kStems[k - 1] + ".png");
    EXPECT_EQ(item->getHuocangPath(), std::string("image/MainScene/ItemsPics/Huocang/") + kStems[k - 1] + ".png");
  }
  // A set drops duplicates, so eight entries prove that no two goods share a name.
  EXPECT_EQ(names.size(), 8u);
}

TEST(GoodsTest, ConstructionDrawsAFirstPriceAndType) {
  // Scripted before the item exists because its constructor takes the draws: 9 picks type 2, then
  // 2222 is the price itself, inside 2000 to 4000.
  platform::Random::script({9, 2222});  // middle band of goods 1
  Item_1_huangjin item;
  EXPECT_EQ(item.getPrice(), 2222);
  EXPECT_EQ(item.getPriceChangedType(), 2);
  // Nothing left over shows that construction takes both draws; a leftover would be served to
  // whatever draws next.
  EXPECT_EQ(platform::Random::pendingScripted(), 0u);
}

TEST(GoodsTest, TheBandDrawFollowsTheFirstDraw) {
  platform::Random::script({1, 1000});  // construction
  Item_1_huangjin gem;
  struct Case {
    int r, price, type;
  };
  // Scripted draws outside the band of the type would throw, so each case also checks the band.
  const Case cases[] = {{1, 1000, 1}, {8, 2000, 1}, {9, 2000, 2}, {9, 4000, 2}, {10, 10000, 3}, {10, 15000, 3}};
  // The same item is redrawn for each case. 2000 ends the low band and begins the middle one, so
  // it comes up with r 8 as type 1 and with r 9 as type 2: the type follows r, not the price.
  for (const auto& c : cases) {
    platform::Random::script({c.r, c.price});
    gem.randomPrice();
    EXPECT_EQ(gem.getPrice(), c.price) << "r " << c.r;
    EXPECT_EQ(gem.getPriceChangedType(), c.type) << "r " << c.r;
  }
  EXPECT_EQ(platform::Random::pendingScripted(), 0u);
}

TEST(GoodsTest, BandEndsAreIncluded) {
  // Four pairs, used up in order: goods 2's construction and redraw, then goods 3's. A 1 picks the
  // low band with ends 50 and 150, a 10 the high band with ends 1400 and 4500.
  platform::Random::script({1, 50, 1, 150, 10, 1400, 10, 4500});
  Item_2_siliaoji shrimp;
  EXPECT_EQ(shrimp.getPrice(), 50);
  shrimp.randomPrice();
  EXPECT_EQ(shrimp.getPrice(), 150);
  Item_3_fangdumianju mask;
  // The price drawn here, 1400, would also fit goods 3's middle band, so the type is what shows
  // that the high band was picked.
  EXPECT_EQ(mask.getPriceChangedType(), 3);
  mask.randomPrice();
  EXPECT_EQ(mask.getPrice(), 4500);
  EXPECT_THROW(
      {
        platform::Random::script({10, 1399});  // below goods 3's high band
        mask.randomPrice();
      },
      std::logic_error);
}

TEST(GoodsTest, OverManyDrawsTypesAre80To10To10AndPricesStayInTheirBand) {
  platform::Random::seed(20240601);
  const auto all = makeAll();
  const int draws = 4000;
  for (int k = 1; k <= 8; ++k) {
    // Indexed by type 1 to 3; slot 0 stays unused.
    int byType[4] = {};
    for (int n = 0; n < draws; ++n) {
      all[k - 1]->randomPrice();
      const int type = all[k - 1]->getPriceChangedType();
      // These two are ASSERTs because the type indexes byType right after; a value past 3 would
      // write outside the array.
      ASSERT_GE(type, 1);
      ASSERT_LE(type, 3);
      ++byType[type];
      const PriceBand band = type == 1 ? kBands[k - 1].low : type == 2 ? kBands[k - 1].mid : kBands[k - 1].high;
      ASSERT_GE(all[k - 1]->getPrice(), band.min) << "goods " << k << " type " << type;
      ASSERT_LE(all[k - 1]->getPrice(), band.max) << "goods " << k << " type " << type;
    }
    // Of 4000 draws about 3200 should be type 1, give or take 120, and about 400 each types 2 and
    // 3, give or take 80.
    EXPECT_NEAR(byType[1] / double(draws), 0.8, 0.03) << "goods " << k;
    EXPECT_NEAR(byType[2] / double(draws), 0.1, 0.02) << "goods " << k;
    EXPECT_NEAR(byType[3] / double(draws), 0.1, 0.02) << "goods " << k;
  }
}

TEST(GoodsTest, SetPriceKeepsThePriceType) {
  platform::Random::script({10, 600});
  Item_4_zhuanjiyindou pork;
  // 89 lies in goods 4's low band, 40 to 100, yet the type stays at the 3 drawn in construction:
  // setting a price does not work the type out again.
  pork.setPrice(89);
  EXPECT_EQ(pork.getPrice(), 89);
  EXPECT_EQ(pork.getPriceChangedType(), 3);
}

TEST(SelectedItemTest, TheTwoSelectionsAreIndependentAndOnlyReplaced) {
  // The selections are static and outlive a test, so this start from null holds only while nothing
  // earlier in the same process has selected an item.
  EXPECT_EQ(SelectedItem::getSelectedItem(), nullptr);
  EXPECT_EQ(SelectedItem::getCangkuSelectedItem(), nullptr);
  platform::Random::seed(3);
  const auto all = makeAll();
  SelectedItem::setSelectedItem(all[0]);
  SelectedItem::setCangkuSelectedItem(all[1]);
  SelectedItem::setCangkuSelectedItemIndex(4);
  EXPECT_EQ(SelectedItem::getSelectedItem(), all[0]);
  EXPECT_EQ(SelectedItem::getCangkuSelectedItem(), all[1]);
  EXPECT_EQ(SelectedItem::getCangkuSelectedItemIndex(), 4);
  SelectedItem::setSelectedItem(all[2]);
  EXPECT_EQ(SelectedItem::getSelectedItem(), all[2]);
  EXPECT_EQ(SelectedItem::getCangkuSelectedItem(), all[1]);
}

}  // namespace
