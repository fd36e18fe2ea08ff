/*
 * Looks up tiers by a number from 1, hence the i - 1.
 */
#include "app/models/TierInfo/TierCatalogue.h"

#include <cmath>

#include "app/models/PlayerMoney/PlayerTotalMoney.h"

double TierCatalogue::price(int i) const {
  if (!isTier(i)) return 0;
  // The scale is fetched at each call: base 36000 at 1.5 gives 54000.
  return std::floor(scale_() * tiers_[i - 1].price);
}

bool TierCatalogue::canAfford(int i) const {
  if (!isTier(i)) return false;
  return PlayerTotalMoney::getPlayerTotalMoney() >= price(i);
}

std::string TierCatalogue::name(int i) const { return isTier(i) ? tiers_[i - 1].name : ""; }
