/*
 * Keeps one unit count per entry, numbered from 1. A number with no entry changes nothing, and the
 * questions about it answer false or nothing.
 */
#include "app/models/WarehouseBgData/Warehouse_ItemsCnt.h"

namespace {
bool has(const std::vector<int>& table, int i) { return i >= 1 && i <= static_cast<int>(table.size()); }
}  // namespace

void Warehouse_ItemsCnt::addCnt_Index_I(int i, int m) {
  if (has(cntTable_, i)) cntTable_[i - 1] += m;
}

void Warehouse_ItemsCnt::minusCnt_Index_I(int i, int m) {
  if (has(cntTable_, i) && cntTable_[i - 1] - m >= 0) cntTable_[i - 1] -= m;
}

std::optional<int> Warehouse_ItemsCnt::getCnt_Index_I(int i) {
  if (!has(cntTable_, i)) return std::nullopt;
  return cntTable_[i - 1];
}

bool Warehouse_ItemsCnt::isItemsEnoughToSell(int i, int m) { return has(cntTable_, i) && m <= cntTable_[i - 1]; }

// With 8 units held, m = 8 is both enough to sell and all out, while m = 7 is only enough.
bool Warehouse_ItemsCnt::isItemSellAllOut(int i, int m) { return has(cntTable_, i) && m == cntTable_[i - 1]; }

void Warehouse_ItemsCnt::removeCnt_Index_I(int i) {
  if (has(cntTable_, i)) cntTable_.erase(cntTable_.begin() + (i - 1));
}
