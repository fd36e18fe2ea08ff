// The investment panel: all money into one deposit (bank, P2P lending or stocks) and all of it
// back into cash. Nothing is ever refused.
#pragma once

class Stage;

class LicaiDialog {
 public:
  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  static void show(Stage& stage);
  // The active kind's label shows the total money, the others 0; then the main screen's money.
  static void show_Cunkuan_Label();
};
