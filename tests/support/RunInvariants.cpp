/*
 * Reads the run's state through static getters and turns each broken rule into a sentence, so one
 * call can report several at once. The number of kinds is found first, because the count checks
 * loop over it and their unit total feeds the capacity check. The gtest wrapper adds a non-fatal
 * failure per sentence, so the caller goes on and can stop on the returned flag.
 */
#include "support/RunInvariants.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/models/GameTime/GameTime.h"
#include "app/models/PlayerInfo/PlayerInfo_Jiankang_data.h"
#include "app/models/PlayerInfo/PlayerInfo_mingsheng_data.h"
#include "app/models/PlayerMoney/PlayerCunkuan.h"
#include "app/models/PlayerMoney/PlayerMoney.h"
#include "app/models/WarehouseBgData/WarehouseBgData.h"
#include "app/models/WarehouseBgData/Warehouse_ItemsCnt.h"
#include "app/models/WarehouseBgData/Warehouse_kefang_cnt.h"

namespace test_support {

namespace {

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Entries 1..n are filled when entry n+1 is not: counts the kinds without reaching into the lists.
int kindsHeld() {
  // With three kinds held, entries 1 to 3 are found and entry 4 is not, giving 3. The count can
  // reach len + 1 but no further, which is how the caller notices one kind too many.
  int kinds = 0;
  while (kinds <= WarehouseBgData::len && WarehouseBgData::getIndex_I_Item(kinds + 1)) ++kinds;
  return kinds;
}

}  // namespace

std::vector<std::string> runInvariantViolations() {
  std::vector<std::string> broken;
  const double cash = PlayerMoney::getPlayerMoney();
  const double deposit = PlayerCunkuan::getPlayerCunkuan();
  // Negating >= also catches NaN, for which the comparison is false; the finite test adds
  // infinity.
  if (!(cash >= 0) || !std::isfinite(cash)) broken.push_back("cash is " + std::to_string(cash));
  if (!(deposit >= 0) || !std::isfinite(deposit)) broken.push_back("deposit is " + std::to_string(deposit));

  const int kinds = kindsHeld();
  if (kinds > WarehouseBgData::len) broken.push_back(std::to_string(kinds) + " kinds of goods held");
  int units = 0;
  for (int i = 1; i <= kinds; ++i) {
    const auto count = Warehouse_ItemsCnt::getCnt_Index_I(i);
    if (!count) {
      broken.push_back("held goods " + std::to_string(i) + " has no count");
      continue;
    }
    if (*count <= 0) broken.push_back("held goods " + std::to_string(i) + " has count " + std::to_string(*count));
    units += *count;
  }
  // Catches a list of counts longer than the list of goods, such as a third count beside two
  // kinds.
  if (Warehouse_ItemsCnt::getCnt_Index_I(kinds + 1))
    broken.push_back("a count is held beyond the " + std::to_string(kinds) + " goods");
  const int freeSpace = Warehouse_kefang_cnt::getKefangCnt();
  const int capacity = Warehouse_kefang_cnt::getAll_huocang_cnt();
  // With a capacity of 100 and 30 units held, free space must be exactly 70.
  if (freeSpace < 0 || freeSpace + units != capacity)
    broken.push_back("free space " + std::to_string(freeSpace) + " + units held " + std::to_string(units) +
                     " is not the capacity " + std::to_string(capacity));

  const int health = PlayerInfo_Jiankang_data::get_jiankang();
  const int reputation = PlayerInfo_mingsheng_data::get_mingsheng();
  if (!inRange(health, 1, 100)) broken.push_back("health is " + std::to_string(health));
  if (!inRange(reputation, 1, 100)) broken.push_back("reputation is " + std::to_string(reputation));
  const int week = GameTime::getUsedTime();
  if (!inRange(week, 0, GameTime::TOTAL_TIME)) broken.push_back("week is " + std::to_string(week));
  return broken;
}

bool expectRunInvariants(const std::string& when) {
  const auto broken = runInvariantViolations();
  for (const auto& b : broken) ADD_FAILURE() << when << ": " << b;
  return broken.empty();
}

}  // namespace test_support
