// Achievement counts of one goal kind's ten tiers: how often each was bought over all runs
// (saved). No upper bound.
#pragma once
#include <array>

template <class Kind>
class TierChengjiu {
 public:
  static constexpr int TIERS = 10;

  // The count of a tier; 0 for a number that is no tier.
  static int getIndex_Value(int index) { return isTier(index) ? counts_[index - 1] : 0; }
  // The save reader.
  static void setIndex_Value(int index, int value) {
    if (isTier(index)) counts_[index - 1] = value;
  }
  // The purchase confirmation.
  static void addIndex_One(int index) {
    if (isTier(index)) ++counts_[index - 1];
  }

 private:
  static constexpr bool isTier(int index) { return index >= 1 && index <= TIERS; }
  static inline std::array<int, TIERS> counts_{};
};
