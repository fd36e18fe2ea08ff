// Earned holds: bought for good with game money, at most 100 owned, saved as "dulvar_huocang".
// The count here is the holds in use; holds rented out this run are kept by Warehouse_Ewai_chuzu.
#pragma once

class Warehouse_Ewai_dulvar {
 public:
  static constexpr int max_dulvar_huocang_ = 100;

  // The save reader: the owned count, all in use again (nothing counts as rented out any more).
  static void set_dulvar_huocang(int m);
  static int get_dulvar_huocang() { return dulvar_huocang_; }
  // Whether m more keep the owned count (in use plus rented out) at most 100.
  static bool can_add_dulvar_huocang(int m);
  static void add_dulvar_huocang(int m) { dulvar_huocang_ += m; }
  // Earned holds - m when that stays at least 0; otherwise nothing.
  static void minus_dulvar_huocang(int m);

 private:
  static inline int dulvar_huocang_ = 0;
};
