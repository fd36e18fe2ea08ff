// The ten tiers of dates (the price is the income a date demands, paid in full).
#pragma once
#include <string>

#include "app/models/TierInfo/TierCatalogue.h"

class MeiziInfo {
 public:
  static double getMeizi_price_I(int i) { return catalogue_.price(i); }
  static bool canAffordMeizi_I(int i) { return catalogue_.canAfford(i); }
  static std::string getMeizi_I_name(int i) { return catalogue_.name(i); }

 private:
  static const TierCatalogue catalogue_;
};
