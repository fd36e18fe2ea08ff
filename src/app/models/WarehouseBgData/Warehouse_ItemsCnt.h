// Unit counts of the held goods, index-aligned with WarehouseBgData (entries 1..n).
#pragma once
#include <optional>
#include <vector>

class Warehouse_ItemsCnt {
 public:
  static void initTable() { cntTable_.clear(); }
  static void insertCnt(int m) { cntTable_.push_back(m); }
  static void addCnt_Index_I(int i, int m);
  // Entry i - m when that stays at least 0; otherwise nothing.
  static void minusCnt_Index_I(int i, int m);
  // Entry i, or nothing when there is none.
  static std::optional<int> getCnt_Index_I(int i);
  static bool isItemsEnoughToSell(int i, int m);
  // m is the whole count of entry i: the sale empties it.
  static bool isItemSellAllOut(int i, int m);
  static void removeCnt_Index_I(int i);

 private:
  static inline std::vector<int> cntTable_;
};
