#include "app/models/WarehouseBgData/Warehouse_kefang_cnt.h"

#include "app/models/Warehouse_Ewai/Warehouse_Ewai.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_chuzu.h"

void Warehouse_kefang_cnt::initCnt() {
  // A run lost without the end dialogs never re-read the saved counts; hand the holds back here.
  Warehouse_Ewai_chuzu::init();
  max_kefang_cnt = DEFAULT_MAX_KEFANG_CNT;
  kefang_cnt = getAll_huocang_cnt();
}

void Warehouse_kefang_cnt::minus_kefangCnt(int m) {
  if (kefang_cnt - m >= 0) kefang_cnt -= m;
}

int Warehouse_kefang_cnt::getAll_huocang_cnt() { return max_kefang_cnt + Warehouse_Ewai::getTotal_EwaiHuocang(); }

std::string Warehouse_kefang_cnt::get_Kefang_Bili_Label() {
  return std::to_string(kefang_cnt) + "/" + std::to_string(getAll_huocang_cnt());
}
