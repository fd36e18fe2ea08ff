// The first-launch flag ("first_LoginRecord"). No screen reads or changes it; the save keeps it
// only when a loaded document already held it.
#pragma once

class FirstLoginRecord {
 public:
  static void setFirstLogin(bool first) { first_ = first; }
  static bool getFirstLogin() { return first_; }
  static bool isFirstLogin() { return first_; }
  static void setFirstLoginFalse() { first_ = false; }

 private:
  static inline bool first_ = true;
};
