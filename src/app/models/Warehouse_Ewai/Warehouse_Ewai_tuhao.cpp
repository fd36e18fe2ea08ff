/*
 * Setting the count also clears the premium rent-out record, otherwise those holds would count
 * twice as owned.
 */
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_tuhao.h"

#include "app/models/Warehouse_Ewai/Warehouse_Ewai_chuzu.h"

void Warehouse_Ewai_tuhao::set_tuhao_huocang(int m) {
  tuhao_huocang_ = m;
  Warehouse_Ewai_chuzu::clearTuhao();
}

void Warehouse_Ewai_tuhao::minus_tuhao_huocang(int m) {
  if (tuhao_huocang_ - m >= 0) tuhao_huocang_ -= m;
}
