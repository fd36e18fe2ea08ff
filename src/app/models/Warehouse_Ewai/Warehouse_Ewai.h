// The extra holds as a whole: earned plus premium holds in use.
#pragma once

class Warehouse_Ewai {
 public:
  static int getTotal_EwaiHuocang();
  static bool canChuzu_EwaiHuocang(int m);
  // Takes m extra holds out of use, earned holds first; m beyond the extra holds takes nothing.
  static void minusChuzu_EwaiHuocang(int m);
};
