/*
 * Keeps one shared object per goods and builds the listing the market slots show. A roll refills
 * the pool, moves five goods from it into the listing, prices them, pushes them to Market and may
 * then raise news. The tutorial takes the same path with a fixed choice in place of the draw.
 * Listing and pool hold shared pointers to the same objects, so a price set through one is seen
 * everywhere.
 */
#include "app/models/MarketBgData/MarketBgData.h"

#include <array>
#include <string>

#include "app/models/Dialogs/UniqueNewsDialog.h"
#include "app/models/Market/Market.h"
#include "platform/Random.h"

namespace {

// The row is the tutorial week minus 1 and the column is the goods number minus 1: week 2, goods 3
// costs 771.
constexpr std::array<std::array<int, MarketBgData::UITotalItemsNum>, 2> kTeachPrices{{
    {1342, 291, 558, 89, 11672},
    {3759, 76, 771, 112, 10231},
}};

}  // namespace

void MarketBgData::createAllItems() {
  Item_1_huangjin_data = std::make_shared<Item_1_huangjin>();
  Item_2_siliaoji_data = std::make_shared<Item_2_siliaoji>();
  Item_3_fangdumianju_data = std::make_shared<Item_3_fangdumianju>();
  Item_4_zhuanjiyindou_data = std::make_shared<Item_4_zhuanjiyindou>();
  Item_5_guochanjiche_data = std::make_shared<Item_5_guochanjiche>();
  Item_6_digouyou_data = std::make_shared<Item_6_digouyou>();
  Item_7_jinkounaifen_data = std::make_shared<Item_7_jinkounaifen>();
  Item_8_shenpaishouji_data = std::make_shared<Item_8_shenpaishouji>();
  // The pool copies the pointers, so it can be filled only once all eight objects exist.
  initFirstItemsTable();
}

void MarketBgData::initFirstItemsTable() {
  initItemsTable_ = {Item_1_huangjin_data,     Item_2_siliaoji_data,    Item_3_fangdumianju_data,
                     Item_4_zhuanjiyindou_data, Item_5_guochanjiche_data, Item_6_digouyou_data,
                     Item_7_jinkounaifen_data, Item_8_shenpaishouji_data};
}

void MarketBgData::itemsChangeOnce(Stage& stage, bool isShowNews) {
  if (!Item_1_huangjin_data) return;  // the goods are made with the main screen
  itemsTable_.clear();
  // The previous roll took five goods out of the pool, so it has to be made whole again before
  // drawing.
  initFirstItemsTable();
  for (int slot = 1; slot <= UITotalItemsNum; ++slot) {
    const int j = platform::Random::uniform(1, static_cast<int>(initItemsTable_.size()));
    itemsTable_.push_back(initItemsTable_[j - 1]);
    // Removing the drawn goods keeps the five distinct; the pool shrinks from 8 to 3. Only the
    // pointer goes, the object lives on.
    initItemsTable_.erase(initItemsTable_.begin() + (j - 1));
  }
  // Only the listed goods get a new price here; the three left in the pool are not touched.
  for (const auto& item : itemsTable_) item->randomPrice();
  showListing();
  maybeShowNews(stage, isShowNews);
}

void MarketBgData::TeachDataSet(Stage& stage, int time_, bool isShowNews) {
  if (!Item_1_huangjin_data) return;
  initFirstItemsTable();
  itemsTable_.assign(initItemsTable_.begin(), initItemsTable_.begin() + UITotalItemsNum);
  // Any other time_ lists the same five goods at the prices they already have.
  if (time_ == 1 || time_ == 2) {
    for (int slot = 0; slot < UITotalItemsNum; ++slot) itemsTable_[slot]->setPrice(kTeachPrices[time_ - 1][slot]);
  }
  showListing();
  maybeShowNews(stage, isShowNews);
}

void MarketBgData::showListing() {
  for (int slot = 1; slot <= static_cast<int>(itemsTable_.size()); ++slot) {
    const auto& item = itemsTable_[slot - 1];
    Market::showHuoWu_I_Info(slot, item->getMarketPath(), item->getPrice());
  }
}

void MarketBgData::maybeShowNews(Stage& stage, bool isShowNews) {
  if (!isShowNews) return;
  if (platform::Random::uniform(1, 8) <= 5) updateMarketNews(stage);
}

void MarketBgData::updateMarketNews(Stage& stage) {
  std::vector<ItemBase::Ptr> candidates;
  for (const auto& item : itemsTable_) {
    const int type = item->getPriceChangedType();
    if (type == ItemBase::TYPE_LOW || type == ItemBase::TYPE_HIGH) candidates.push_back(item);
  }
  // Without this return the draw below would have the empty range 1 to 0.
  if (candidates.empty()) return;
  const int k = platform::Random::uniform(1, static_cast<int>(candidates.size()));
  const auto& item = candidates[k - 1];
  // The last argument joins the display name and the number of the price type, so renaming a goods
  // changes it too.
  UniqueNewsDialog::show(stage, NEWS_TITLE, item->getName() + std::to_string(item->getPriceChangedType()));
}

ItemBase::Ptr MarketBgData::getIndex_I_Item(int i) {
  // Before the first listing the table is empty, so every slot gives nullptr.
  if (i < 1 || i > static_cast<int>(itemsTable_.size())) return nullptr;
  return itemsTable_[i - 1];
}

int MarketBgData::canSellItem_kind(const ItemBase::Ptr& item) {
  if (!item) return -1;
  for (int slot = 1; slot <= static_cast<int>(itemsTable_.size()); ++slot) {
    // Goods are matched by name and not by pointer, so a different object of the same goods is
    // found as well. This relies on names being unique.
    if (itemsTable_[slot - 1]->getName() == item->getName()) return slot;
  }
  return -1;
}
