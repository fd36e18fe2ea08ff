// The vouchers: a saved counter ("vesk_Jiangquan") that the player turns into opening cash.
// No bound of its own; callers that want a change kept save it through the save file.
#pragma once

class VeskJiangquan {
 public:
  static void add(int n) { VeskJiangquan_ += n; }
  // No floor: the start dialog tests isMoreThan1000 / isMoreThan10wan first.
  static void minus(int n) { VeskJiangquan_ -= n; }
  static void set(int n) { VeskJiangquan_ = n; }
  static int get() { return VeskJiangquan_; }
  static bool isMoreThan1000() { return VeskJiangquan_ >= 1000; }
  static bool isMoreThan10wan() { return VeskJiangquan_ >= 100000; }

 private:
  static inline int VeskJiangquan_ = 0;
};
