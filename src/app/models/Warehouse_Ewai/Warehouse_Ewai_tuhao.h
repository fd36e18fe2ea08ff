// Premium holds: they come only from the save file ("tuhao_huocang"); the game never adds any.
// The count here is the holds in use; holds rented out this run are kept by Warehouse_Ewai_chuzu.
#pragma once

class Warehouse_Ewai_tuhao {
 public:
  // The save reader: the owned count, all in use again (nothing counts as rented out any more).
  static void set_tuhao_huocang(int m);
  static int get_tuhao_huocang() { return tuhao_huocang_; }
  // Premium holds - m when that stays at least 0; otherwise nothing.
  static void minus_tuhao_huocang(int m);

 private:
  static inline int tuhao_huocang_ = 0;
};
