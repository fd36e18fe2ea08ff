#include "app/models/PlayerMoney/PlayerCunkuan.h"

#include <cmath>

#include "app/models/PlayerMoney/PlayerCunkuanType.h"

void PlayerCunkuan::addCunkuan_percent(int p) {
  if (PlayerCunkuanType::isType_No_cunkuan()) return;
  // The order of the double steps shows in the results: 1000 at -7 % gives 929.
  const double factor = 1 + p / 100.0;
  cunkuan_ = std::floor(factor * cunkuan_);
}
