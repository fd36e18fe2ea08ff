/*
 * Treats cash in PlayerMoney and the deposit in PlayerCunkuan as one sum, without keeping state of
 * its own. Payments and affordable counts start from that sum, and the two transfers move it whole
 * to one side.
 */
#include "app/models/PlayerMoney/PlayerTotalMoney.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>

#include "app/models/PlayerMoney/PlayerCunkuan.h"
#include "app/models/PlayerMoney/PlayerCunkuanType.h"
#include "app/models/PlayerMoney/PlayerMoney.h"

void PlayerTotalMoney::initAllMoney() {
  PlayerMoney::initPlayerMoney();
  PlayerCunkuan::initPlayerCunkuan();
  PlayerCunkuanType::setType_No_cunkuan();
}

double PlayerTotalMoney::getPlayerTotalMoney() {
  return PlayerMoney::getPlayerMoney() + PlayerCunkuan::getPlayerCunkuan();
}

bool PlayerTotalMoney::minusPlayerTotalMoney(double x) {
  // Tested before anything is written, so a refusal changes neither amount. It also guarantees
  // that x - cash below is no more than the deposit.
  if (x > getPlayerTotalMoney()) return false;
  const double cash = PlayerMoney::getPlayerMoney();
  if (x <= cash) {
    PlayerMoney::setPlayerMoney(cash - x);
  } else {
    // Cash 300, deposit 1000 and x = 500: the missing 200 comes from the deposit, leaving 0 and
    // 800.
    PlayerCunkuan::setPlayerCunkuan(PlayerCunkuan::getPlayerCunkuan() - (x - cash));
    PlayerMoney::setPlayerMoney(0);
  }
  return true;
}

void PlayerTotalMoney::saveMoney_to_yinhang() {
  // The sum must be read while cash still holds its amount; zeroing cash first would lose it.
  PlayerCunkuan::setPlayerCunkuan(getPlayerTotalMoney());
  PlayerMoney::setPlayerMoney(0);
}

void PlayerTotalMoney::getMoney_from_yinhang() {
  PlayerMoney::setPlayerMoney(getPlayerTotalMoney());
  PlayerCunkuan::setPlayerCunkuan(0);
  PlayerCunkuanType::setType_No_cunkuan();
}

int PlayerTotalMoney::getMaxAffordNum(double price) {
  if (!std::isfinite(price)) return 0;
  const double whole = std::floor(price);
  // A price such as 0.5 floors to 0 and would otherwise be a divisor.
  if (whole <= 0) return 0;
  const double count = std::floor(getPlayerTotalMoney() / whole);
  if (count <= 0) return 0;
  // Converting a double beyond the int range is undefined, hence the cap.
  return count >= INT_MAX ? INT_MAX : static_cast<int>(count);
}

int PlayerTotalMoney::getMaxAffordNum(std::string_view price) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!price.empty() && isSpace(price.front())) price.remove_prefix(1);
  while (!price.empty() && isSpace(price.back())) price.remove_suffix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(price.data(), price.data() + price.size(), value);
  // Requires the whole text to be consumed, so "12abc" gives 0.
  if (error != std::errc() || end != price.data() + price.size()) return 0;
  return getMaxAffordNum(value);
}
