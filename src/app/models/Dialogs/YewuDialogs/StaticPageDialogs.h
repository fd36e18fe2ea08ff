// The help pages of the hold and investment panels: their text lives in their layouts, and
// their one control, "Button_guanbi", closes them.
#pragma once

class Stage;

class KucunHelpDialog {
 public:
  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  static void show(Stage& stage);
};

class LicaiHelpDialog {
 public:
  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  static void show(Stage& stage);
};
