// Whether the achievements screen has been opened after a win in this launch (never saved), so
// only the first win of a launch opens it. Same operations as YipinglunDialog, its own flag.
#pragma once

class ChengjiuDialogShown {
 public:
  static void setYipinglun(bool shown) { yiPinglun_ = shown; }
  static bool getYipinglun() { return yiPinglun_; }

 private:
  static inline bool yiPinglun_ = false;
};
