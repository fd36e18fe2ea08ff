// Ever-bought flags of one goal kind's ten tiers, over all runs (saved). A flag turns true at
// the first purchase of its tier and the game never turns it back.
#pragma once
#include <array>

template <class Kind>
class TierYimai {
 public:
  static constexpr int TIERS = 10;

  // The flag of a tier; false for a number that is no tier.
  static bool get_I(int index) { return isTier(index) && Yimai_[index - 1]; }
  // The save reader.
  static void set_I(int index, bool value) {
    if (isTier(index)) Yimai_[index - 1] = value;
  }
  // The purchase confirmation.
  static void set_I_true(int index) { set_I(index, true); }

 private:
  static constexpr bool isTier(int index) { return index >= 1 && index <= TIERS; }
  static inline std::array<bool, TIERS> Yimai_{};
};
