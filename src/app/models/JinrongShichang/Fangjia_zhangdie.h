// House prices: the price scale that multiplies the tiers' base prices, and its weekly move.
#pragma once
#include "app/models/JinrongShichang/PriceScale.h"

class Fangjia_zhangdie {
 public:
  static void change(Stage& stage) { scale_.change(stage); }
  static void updateTotalScale() { scale_.updateTotalScale(); }
  static double getTotalScale() { return scale_.getTotalScale(); }

 private:
  static PriceScale scale_;
};
