// A player status value from 1 to 100: additions clamp at 100, a subtraction that would reach
// 0 or below is dropped as a whole (not clamped to 1).
#pragma once

class StatusValue {
 public:
  static constexpr int MAX = 100;

  void init() { value_ = MAX; }
  void add(int n) { value_ = value_ + n <= MAX ? value_ + n : MAX; }
  void minus(int n) {
    if (value_ - n > 0) value_ -= n;
  }
  int get() const { return value_; }

 private:
  int value_ = MAX;
};
