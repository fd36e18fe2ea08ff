// Average purchase prices of the held goods, index-aligned with WarehouseBgData (entries 1..n).
#pragma once
#include <vector>

class Warehouse_AverPrice {
 public:
  static void initTable() { priceTable_.clear(); }
  static void insertAverPrice(int v) { priceTable_.push_back(v); }
  static void setAverPrice_Index_I(int i, int v);
  // Entry i, or 0 when there is none.
  static int getAverPrice_Index_I(int i);
  static void removeAverPrice_Index_I(int i);

 private:
  static inline std::vector<int> priceTable_;
};
