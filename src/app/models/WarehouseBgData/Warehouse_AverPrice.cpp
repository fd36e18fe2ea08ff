/*
 * Keeps one average price per entry, numbered from 1. A number outside the list changes nothing,
 * and a removal shifts later prices down as WarehouseBgData shifts its goods.
 */
#include "app/models/WarehouseBgData/Warehouse_AverPrice.h"

namespace {
bool has(const std::vector<int>& table, int i) { return i >= 1 && i <= static_cast<int>(table.size()); }
}  // namespace

void Warehouse_AverPrice::setAverPrice_Index_I(int i, int v) {
  if (has(priceTable_, i)) priceTable_[i - 1] = v;
}

int Warehouse_AverPrice::getAverPrice_Index_I(int i) { return has(priceTable_, i) ? priceTable_[i - 1] : 0; }

void Warehouse_AverPrice::removeAverPrice_Index_I(int i) {
  if (has(priceTable_, i)) priceTable_.erase(priceTable_.begin() + (i - 1));
}
