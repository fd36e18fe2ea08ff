// Cargo-hold capacity and free space of the current run.
// Total capacity = basic holds (100) + rented holds + earned holds + premium holds.
#pragma once
#include <string>

class Warehouse_kefang_cnt {
 public:
  static constexpr int DEFAULT_MAX_KEFANG_CNT = 100;

  // Run start: the holds rented out last run come back into use, the rented holds are gone,
  // and the empty warehouse has the whole capacity free.
  static void initCnt();
  // m rented holds for this run (the caller adds the free space with add_kefangCnt).
  static void add_MaxkefangCnt(int m) { max_kefang_cnt += m; }
  static void add_kefangCnt(int m) { kefang_cnt += m; }
  // Free space - m when that stays at least 0; otherwise nothing.
  static void minus_kefangCnt(int m);
  static int getAll_huocang_cnt();
  // Basic plus rented holds.
  static int getBasicMax_huocang_cnt() { return max_kefang_cnt; }
  static int getKefangCnt() { return kefang_cnt; }
  // Free space "/" total capacity.
  static std::string get_Kefang_Bili_Label();

 private:
  static inline int max_kefang_cnt = DEFAULT_MAX_KEFANG_CNT;
  static inline int kefang_cnt = DEFAULT_MAX_KEFANG_CNT;
};
