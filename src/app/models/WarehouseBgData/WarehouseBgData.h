// The held goods of the run: at most five kinds, each held once (matched by display name),
// index-aligned with the average prices (Warehouse_AverPrice) and counts (Warehouse_ItemsCnt).
// Warehouse slot i of the panel shows entry i.
#pragma once
#include <vector>

#include "app/models/ItemBase/ItemBase.h"

class Stage;

class WarehouseBgData {
 public:
  static constexpr int len = 5;

  // Empties the warehouse for a new run; the stage is not used.
  static void initWarehouse(Stage& stage);
  // Empties the three lists, resets the capacity, blanks the panel and writes the capacity label.
  static void initTable();
  // The index 1..5 of the held goods of item's display name, or -1.
  static int isItemInWarehouse(const ItemBase::Ptr& item);
  // Fewer than five kinds held, or item is one of them.
  static bool canBuyItem_kind(const ItemBase::Ptr& item);
  // m units fit into the free space.
  static bool canBuyItem_cnt(int m);
  // Appends a new kind; the caller appends its average price and count.
  static void addItem(const ItemBase::Ptr& item) { table_.push_back(item); }
  // Removes entry i; later entries move up one index and one slot.
  static void removeItem(int i);
  // Redraws warehouse slots 1 to 5 from the lists.
  static void updateAllWarehouseUI();
  // The capacity label: free space "/" total capacity.
  static void update_KefangCnt();
  // The goods of entry i, or nullptr.
  static ItemBase::Ptr getIndex_I_Item(int i);

 private:
  static inline std::vector<ItemBase::Ptr> table_;
};
