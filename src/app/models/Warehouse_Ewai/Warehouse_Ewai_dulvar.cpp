#include "app/models/Warehouse_Ewai/Warehouse_Ewai_dulvar.h"

#include "app/models/Warehouse_Ewai/Warehouse_Ewai_chuzu.h"

void Warehouse_Ewai_dulvar::set_dulvar_huocang(int m) {
  dulvar_huocang_ = m;
  Warehouse_Ewai_chuzu::clearDulvar();
}

bool Warehouse_Ewai_dulvar::can_add_dulvar_huocang(int m) {
  // The limit is on the holds owned: those rented out this run are still the player's.
  return Warehouse_Ewai_chuzu::getOwned_dulvar_huocang() + m <= max_dulvar_huocang_;
}

void Warehouse_Ewai_dulvar::minus_dulvar_huocang(int m) {
  if (dulvar_huocang_ - m >= 0) dulvar_huocang_ -= m;
}
