// The run start dialog: resets the new run's money to the standard opening and lets the player
// turn saved vouchers into extra opening cash (and back) in steps of 1,000 or 100,000, one step
// per press and, while a button is held, ten steps a second after a short wait.
#pragma once

class Stage;

class StartDialog {
 public:
  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  // Resets cash to 5,000, deposit to 0 and no deposit kind, remembers the vouchers, then opens.
  static void show(Stage& stage);
  // The hold-to-repeat clock; the main scene calls it every 0.1 s, shown or not.
  static void step();
  // "Label_jiangjuan_num" = vouchers, "Label_chushi_xianjin" = opening cash, plain digits.
  static void updateJiangquan_xianjin();
};
