// The cash of the current run, in yuan. Never below 0; lives in memory only.
#pragma once

class PlayerMoney {
 public:
  static constexpr double START_MONEY = 5000;

  static void initPlayerMoney() { money_ = START_MONEY; }
  static double getPlayerMoney() { return money_; }
  static void setPlayerMoney(double n) { money_ = n; }
  // More than 5000: the start dialog may turn 1,000 back into vouchers.
  static bool isMoneyMoreThan5000() { return money_ > 5000; }
  // At least 105,000: the start dialog may turn 100,000 back into vouchers.
  static bool isMoneyMoreThan10wan5qian() { return money_ >= 105000; }
  static void addPlayerMoney(double n) { money_ += n; }
  // Cash - n when that stays at least 0; otherwise nothing.
  static void minusPlayerMoney(double n) {
    if (money_ - n >= 0) money_ -= n;
  }

 private:
  static inline double money_ = START_MONEY;
};
