// Health (shown to the player as mood), 1 to 100, 100 at every run start.
#pragma once
#include "app/models/PlayerInfo/StatusValue.h"

class PlayerInfo_Jiankang_data {
 public:
  static void init() { jiankang_.init(); }
  // + n, clamped at 100.
  static void add(int n) { jiankang_.add(n); }
  // - n only when the result stays above 0; otherwise nothing.
  static void minus(int n) { jiankang_.minus(n); }
  static int get_jiankang() { return jiankang_.get(); }

 private:
  static inline StatusValue jiankang_;
};
