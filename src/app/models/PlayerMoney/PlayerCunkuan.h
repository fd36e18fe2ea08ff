// The one deposit of the current run, in yuan. Never below 0; lives in memory only.
#pragma once

class PlayerCunkuan {
 public:
  static void initPlayerCunkuan() { cunkuan_ = 0; }
  static double getPlayerCunkuan() { return cunkuan_; }
  static void setPlayerCunkuan(double n) { cunkuan_ = n; }
  // Deposit - n when that stays at least 0; otherwise nothing.
  static void minusPlayerCunkuan(double n) {
    if (cunkuan_ - n >= 0) cunkuan_ -= n;
  }
  // The weekly move by p whole percent: floor(deposit * (1 + p / 100)); nothing without a kind.
  static void addCunkuan_percent(int p);

 private:
  static inline double cunkuan_ = 0;
};
