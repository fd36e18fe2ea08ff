// Whether the tutorial is running right now. Never saved: every launch starts outside it.
#pragma once

class TeachState {
 public:
  static void set(bool state) { teachState_ = state; }
  static bool get() { return teachState_; }

 private:
  static inline bool teachState_ = false;
};
