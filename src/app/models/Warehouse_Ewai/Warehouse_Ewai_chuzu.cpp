/*
 * Remembers which holds are rented out, so that in use plus rented out gives the owned count.
 */
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_chuzu.h"

#include <algorithm>

#include "app/models/Warehouse_Ewai/Warehouse_Ewai.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_dulvar.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_tuhao.h"

void Warehouse_Ewai_chuzu::init() {
  // Every owned hold in use again; the setters clear the record.
  const int dulvar = getOwned_dulvar_huocang();
  const int tuhao = getOwned_tuhao_huocang();
  Warehouse_Ewai_dulvar::set_dulvar_huocang(dulvar);
  Warehouse_Ewai_tuhao::set_tuhao_huocang(tuhao);
}

void Warehouse_Ewai_chuzu::save(int n) {
  if (n <= 0 || n > Warehouse_Ewai::getTotal_EwaiHuocang()) return;
  // The split has to match minusChuzu_EwaiHuocang: with 30 earned holds in use and n = 50, the
  // record grows by 30 earned and 20 premium, and the owned counts come out unchanged once those
  // holds leave use.
  const int fromDulvar = std::min(n, Warehouse_Ewai_dulvar::get_dulvar_huocang());
  dulvar_chuzu_ += fromDulvar;
  tuhao_chuzu_ += n - fromDulvar;
}

int Warehouse_Ewai_chuzu::getOwned_dulvar_huocang() {
  return Warehouse_Ewai_dulvar::get_dulvar_huocang() + dulvar_chuzu_;
}

int Warehouse_Ewai_chuzu::getOwned_tuhao_huocang() { return Warehouse_Ewai_tuhao::get_tuhao_huocang() + tuhao_chuzu_; }
