// Not a dialog: the saved has-reviewed flag ("yi_pinglun_"), true once the player has gone from
// the review request to the store's review page. The game never sets it back.
#pragma once

class YipinglunDialog {
 public:
  static void setYipinglun(bool yiPinglun) { yiPinglun_ = yiPinglun; }
  static bool getYipinglun() { return yiPinglun_; }

 private:
  static inline bool yiPinglun_ = false;
};
