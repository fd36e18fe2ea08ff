// The rank number over all runs: at least 1, lower is better, saved as "ming_ci_".
// `add` is a rise in rank (the number falls), `minus` a fall in rank (the number grows).
#pragma once

class Mingci {
 public:
  static constexpr int START_MINGCI = 51326;

  static int get() { return totalMingci_; }
  // The save reader; no test.
  static void set(int m) { totalMingci_ = m; }
  // After a win: draws a step by the current number and subtracts it unless that goes below 1.
  static void add();
  // The step of the latest win; 0 before the first.
  static int getAddNum() { return randomAdd_; }
  static void randomAddNum();
  // After a loss: draws a step by the current number and adds it.
  static void minus();
  // The step of the latest loss; 0 before the first.
  static int getMinusNum() { return randomMinus_; }
  static void randomMinusNum();

 private:
  static inline int totalMingci_ = START_MINGCI;
  static inline int randomAdd_ = 0;
  static inline int randomMinus_ = 0;
};
