/*
 * Draws a case and a size, announces the move, then compounds it into the running scale.
 */
#include "app/models/JinrongShichang/PriceScale.h"

#include <cstdlib>
#include <string>

#include "app/models/Dialogs/UniqueNewsDialog.h"
#include "platform/Random.h"

void PriceScale::change(Stage& stage) {
  const int r = platform::Random::uniform(1, 10);
  const int caseNumber = r <= 2 ? 1 : (r <= 8 ? 2 : 3);
  const PriceMoveCase& move = cases_[caseNumber - 1];
  const int size = platform::Random::uniform(move.lo, move.hi);
  // The table stores falls as positive sizes, so the sign is added here.
  zhangdie_ = caseNumber == 3 ? -size : size;
  UniqueNewsDialog::show(stage, move.source, name_ + std::to_string(caseNumber),
                         move.message + std::to_string(std::abs(zhangdie_)));
  updateTotalScale();
}

void PriceScale::updateTotalScale() {
  // Moves multiply: a fall of 20 then a rise of 10 gives 0.8 * 1.1 = 0.88.
  const double factor = 1 + zhangdie_ / 100.0;
  totalScale_ = totalScale_ * factor;
}
