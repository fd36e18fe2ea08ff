// The ten tiers of houses.
#pragma once
#include <string>

#include "app/models/TierInfo/TierCatalogue.h"

// Thin static front for the house catalogue: an invalid tier number is handled there, giving 0,
// false or an empty name.
class FangziInfo {
 public:
  static double getFangzi_price_I(int i) { return catalogue_.price(i); }
  static bool canAffordFangzi_I(int i) { return catalogue_.canAfford(i); }
  static std::string getFangzi_I_name(int i) { return catalogue_.name(i); }

 private:
  static const TierCatalogue catalogue_;
};
