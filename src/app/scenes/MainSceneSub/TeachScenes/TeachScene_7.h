// Tutorial step 7, which waits for a sale. Only its shown flag for now: the page itself (its
// layout, pointer and removeTeach7) comes with the tutorial pages.
#pragma once

class TeachScene_7 {
 public:
  static bool isDialogShown() { return isShown_; }
  static void setDialogShown() { isShown_ = true; }
  static void setDialogNotShown() { isShown_ = false; }

 private:
  static inline bool isShown_ = false;
};
