// The ten tiers of one goal kind (house, car or date): tier 1 is the cheapest, 10 the dearest.
// The current price of a tier is floor(the kind's price scale x base price) in whole yuan.
#pragma once
#include <array>
#include <string>

class TierCatalogue {
 public:
  static constexpr int TIERS = 10;

  struct Tier {
    double price;      // base price, whole yuan
    const char* name;  // display name
  };

  constexpr TierCatalogue(std::array<Tier, TIERS> tiers, double (*scale)()) : tiers_(tiers), scale_(scale) {}

  static constexpr bool isTier(int i) { return i >= 1 && i <= TIERS; }
  // Current price of tier i; 0 for a number that is no tier.
  double price(int i) const;
  // Cash plus deposit covers the current price (equality included); false for no tier.
  bool canAfford(int i) const;
  // Display name of tier i; "" for no tier.
  std::string name(int i) const;

 private:
  std::array<Tier, TIERS> tiers_;
  double (*scale_)();
};
