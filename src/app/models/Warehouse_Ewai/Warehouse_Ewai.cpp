/*
 * Treats earned and premium holds as one pool, keeping no count of its own.
 */
#include "app/models/Warehouse_Ewai/Warehouse_Ewai.h"

#include <algorithm>

#include "app/models/Warehouse_Ewai/Warehouse_Ewai_dulvar.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_tuhao.h"

int Warehouse_Ewai::getTotal_EwaiHuocang() {
  return Warehouse_Ewai_dulvar::get_dulvar_huocang() + Warehouse_Ewai_tuhao::get_tuhao_huocang();
}

bool Warehouse_Ewai::canChuzu_EwaiHuocang(int m) { return m <= getTotal_EwaiHuocang(); }

void Warehouse_Ewai::minusChuzu_EwaiHuocang(int m) {
  if (m < 0 || m > getTotal_EwaiHuocang()) return;
  // Read before the subtraction, because the split needs the old count: with 30 earned holds and m
  // = 50, 30 come from earned and 20 from premium.
  const int e = Warehouse_Ewai_dulvar::get_dulvar_huocang();
  Warehouse_Ewai_dulvar::minus_dulvar_huocang(std::min(m, e));
  if (m > e) Warehouse_Ewai_tuhao::minus_tuhao_huocang(m - e);
}
