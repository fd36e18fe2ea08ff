// Total money (cash + deposit) and the rules over both: the one payment rule (cash first, then
// the deposit), the affordable count and moving all money into the deposit and back.
#pragma once
#include <string_view>

class PlayerTotalMoney {
 public:
  // A new run's money: cash 5000, deposit 0, no deposit kind.
  static void initAllMoney();
  static double getPlayerTotalMoney();
  // Pays x, cash first; false (and nothing paid) when the total money is short.
  static bool minusPlayerTotalMoney(double x);
  // Deposit = all money, cash 0; the caller sets the kind next.
  static void saveMoney_to_yinhang();
  // Cash = all money, deposit 0, no kind.
  static void getMoney_from_yinhang();
  // floor(total / floor(price)); 0 for a price of 0, below 0 or not a number.
  static int getMaxAffordNum(double price);
  // The same for a price given as text; a text that is not a number counts as 0.
  static int getMaxAffordNum(std::string_view price);
  static bool canAffordNum(double price, int n) { return n <= getMaxAffordNum(price); }
  static bool canAffordNum(std::string_view price, int n) { return n <= getMaxAffordNum(price); }
};
