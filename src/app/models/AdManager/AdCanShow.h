// Whether an Android full-screen ad has been received in this launch. Nothing reads it to decide
// whether to show an ad; it only records that one arrived. Never saved.
#pragma once

class AdCanShow {
 public:
  static void initAdCanNotShow() { canAdShow = false; }
  static void setAdCanNotShow() { canAdShow = false; }
  static void setAdCanShow() { canAdShow = true; }
  static bool isAdCanShow() { return canAdShow; }

 private:
  static inline bool canAdShow = false;
};
