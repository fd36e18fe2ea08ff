// The four cargo-hold operations of the hold panel: rent holds for this run, buy earned holds,
// rent out and sell extra holds. Payments come from total money (cash first), income goes into
// cash. Giving up more holds than are free is refused, so the capacity never falls below the
// goods held.
#pragma once
#include <string>

class Stage;

namespace HoldOperations {

inline constexpr const char* ZUYONG = "zuyong";
inline constexpr const char* YONGJIU_GOUMAI = "yongjiu_goumai";
inline constexpr const char* CHUZU = "chuzu";
inline constexpr const char* MAICHU = "maichu";

inline constexpr double RENT_PRICE = 10000;
inline constexpr double BUY_PRICE = 1000000;
inline constexpr double RENT_OUT_INCOME = 5000;
inline constexpr double SELL_INCOME = 500000;

inline constexpr const char* NOT_ENOUGH_MONEY = "你的现金数目不够！";
inline constexpr const char* TOO_MANY_EARNED = "你最多只能有100个勤攒货仓！";
inline constexpr const char* NOT_ENOUGH_TO_RENT_OUT = "你的额外货仓数目不够出租！";
inline constexpr const char* NOT_ENOUGH_TO_SELL = "你的额外货仓数目不够永久卖出！";

// Whether the text is one of the four operations.
bool isOperation(const std::string& caozuo);
// The operation's name: "租用", "永久购买", "出租", "永久卖出"; "" for no operation.
std::string nameOf(const std::string& caozuo);
// What n holds cost or bring, in 万元 (the count dialog's outcome label). n = 0 gives the
// opening text.
std::string outcomeText(const std::string& caozuo, int n);
// The refusal when n holds are given up but fewer are free.
std::string notEnoughFreeText(const std::string& caozuo, int free);
// Carries out the operation with n holds, or shows its refusal. refreshPanel redraws the hold
// panel's counts after a change of holds.
void perform(Stage& stage, const std::string& caozuo, int n, void (*refreshPanel)());

}  // namespace HoldOperations
