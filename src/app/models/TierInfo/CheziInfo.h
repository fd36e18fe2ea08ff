// The ten tiers of cars.
#pragma once
#include <string>

#include "app/models/TierInfo/TierCatalogue.h"

// Forwards to one constant TierCatalogue, which does the range check and applies the current
// scale; tiers count from 1.
class CheziInfo {
 public:
  static double getChezi_price_I(int i) { return catalogue_.price(i); }
  static bool canAffordChezi_I(int i) { return catalogue_.canAfford(i); }
  static std::string getChezi_I_name(int i) { return catalogue_.name(i); }

 private:
  static const TierCatalogue catalogue_;
};
