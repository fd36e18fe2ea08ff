/*
 * Keeps the kinds of goods held in table_, while average prices, counts and free capacity live in
 * their own classes. Position i must mean the same goods in the table, the prices and the counts,
 * because the redraw reads all three by that index. Changes to the data do not redraw the slots by
 * themselves.
 */
#include "app/models/WarehouseBgData/WarehouseBgData.h"

#include <string>

#include "app/models/Warehouse/Warehouse.h"
#include "app/models/WarehouseBgData/Warehouse_AverPrice.h"
#include "app/models/WarehouseBgData/Warehouse_ItemsCnt.h"
#include "app/models/WarehouseBgData/Warehouse_kefang_cnt.h"

void WarehouseBgData::initWarehouse(Stage& /*stage*/) { initTable(); }

void WarehouseBgData::initTable() {
  table_.clear();
  Warehouse_AverPrice::initTable();
  Warehouse_ItemsCnt::initTable();
  Warehouse_kefang_cnt::initCnt();
  Warehouse::init();
  // Comes after initCnt, so the label shows the reset capacity.
  update_KefangCnt();
}

int WarehouseBgData::isItemInWarehouse(const ItemBase::Ptr& item) {
  if (!item) return -1;
  for (int i = 1; i <= static_cast<int>(table_.size()); ++i) {
    // Matches by name, so a different object for the same goods is found too.
    if (table_[i - 1]->getName() == item->getName()) return i;
  }
  return -1;
}

bool WarehouseBgData::canBuyItem_kind(const ItemBase::Ptr& item) {
  // With all len places taken, only goods already held can be bought.
  return static_cast<int>(table_.size()) < len || isItemInWarehouse(item) != -1;
}

bool WarehouseBgData::canBuyItem_cnt(int m) { return m <= Warehouse_kefang_cnt::getKefangCnt(); }

void WarehouseBgData::removeItem(int i) {
  // Later goods move down one: removing 2 of 4 turns 3 into 2. Prices and counts are not touched
  // here and must drop the same index.
  if (i >= 1 && i <= static_cast<int>(table_.size())) table_.erase(table_.begin() + (i - 1));
}

void WarehouseBgData::updateAllWarehouseUI() {
  // Runs over all len slots, not just the filled ones, so a slot freed by a removal is blanked.
  for (int i = 1; i <= len; ++i) {
    const auto item = getIndex_I_Item(i);
    const auto cnt = Warehouse_ItemsCnt::getCnt_Index_I(i);
    if (item) {
      Warehouse::showWarehouse_I_info(i, item->getHuocangPath(),
                                      std::to_string(Warehouse_AverPrice::getAverPrice_Index_I(i)),
                                      cnt ? std::to_string(*cnt) : "");
    } else {
      Warehouse::showWarehouse_I_info(i, "", "", "");
    }
  }
}

void WarehouseBgData::update_KefangCnt() {
  Warehouse::set_KeyongCnt(Warehouse_kefang_cnt::getKefangCnt(), Warehouse_kefang_cnt::getAll_huocang_cnt());
}

ItemBase::Ptr WarehouseBgData::getIndex_I_Item(int i) {
  if (i < 1 || i > static_cast<int>(table_.size())) return nullptr;
  return table_[i - 1];
}
