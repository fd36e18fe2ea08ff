// The market's data: the eight goods objects, the draw pool and this week's listing of five.
// It rolls the weekly market, raises the market news and sets the tutorial's fixed listing.
#pragma once
#include <memory>
#include <vector>

#include "app/models/ItemBase/ItemBase.h"

class Stage;

class MarketBgData {
 public:
  static constexpr int UITotalItemsNum = 5;
  static constexpr const char* NEWS_TITLE = "市场动态";

  // Creates the one object of each goods (each draws a first price), then fills the pool.
  // Once per launch, when the main screen is built.
  static void createAllItems();
  // The pool = goods 1 to 8 in goods order.
  static void initFirstItemsTable();
  // The weekly roll: 5 distinct goods at fresh prices, then the 5-in-8 chance of market news
  // unless isShowNews is false.
  static void itemsChangeOnce(Stage& stage, bool isShowNews = true);
  // News about one listed goods priced from its low (fall) or high (rise) band, if any.
  static void updateMarketNews(Stage& stage);
  // The goods listed in slot i (1..5), or nullptr.
  static ItemBase::Ptr getIndex_I_Item(int i);
  // The slot 1..5 listing a goods of item's display name, or -1.
  static int canSellItem_kind(const ItemBase::Ptr& item);
  // The tutorial listing: goods 1 to 5 at the fixed prices of tutorial week time_ (1 or 2).
  static void TeachDataSet(Stage& stage, int time_, bool isShowNews = true);

  // The one object of each goods; null until createAllItems.
  static inline std::shared_ptr<Item_1_huangjin> Item_1_huangjin_data;
  static inline std::shared_ptr<Item_2_siliaoji> Item_2_siliaoji_data;
  static inline std::shared_ptr<Item_3_fangdumianju> Item_3_fangdumianju_data;
  static inline std::shared_ptr<Item_4_zhuanjiyindou> Item_4_zhuanjiyindou_data;
  static inline std::shared_ptr<Item_5_guochanjiche> Item_5_guochanjiche_data;
  static inline std::shared_ptr<Item_6_digouyou> Item_6_digouyou_data;
  static inline std::shared_ptr<Item_7_jinkounaifen> Item_7_jinkounaifen_data;
  static inline std::shared_ptr<Item_8_shenpaishouji> Item_8_shenpaishouji_data;

 private:
  static void showListing();
  static void maybeShowNews(Stage& stage, bool isShowNews);

  static inline std::vector<ItemBase::Ptr> initItemsTable_;  // the draw pool
  static inline std::vector<ItemBase::Ptr> itemsTable_;      // index = market slot - 1
};
