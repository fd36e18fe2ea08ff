// Whether the tutorial has been offered once (saved as "teach_shown").
#pragma once

class TeachShown {
 public:
  static void set(bool shown) { shown_ = shown; }
  static bool get() { return shown_; }

 private:
  static inline bool shown_ = false;
};
