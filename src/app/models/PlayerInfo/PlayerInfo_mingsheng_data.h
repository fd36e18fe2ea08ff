// Reputation, 1 to 100, 100 at every run start; dates need 95 or more.
#pragma once
#include "app/models/PlayerInfo/StatusValue.h"

class PlayerInfo_mingsheng_data {
 public:
  static void init() { mingsheng_.init(); }
  // + n, clamped at 100.
  static void add(int n) { mingsheng_.add(n); }
  // - n only when the result stays above 0; otherwise nothing.
  static void minus(int n) { mingsheng_.minus(n); }
  static int get_mingsheng() { return mingsheng_.get(); }

 private:
  static inline StatusValue mingsheng_;
};
