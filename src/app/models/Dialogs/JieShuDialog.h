// Confirmation of the end of a run: after week 52 (the end button) or from the in-run settings.
#pragma once

class Stage;

class JieShuDialog {
 public:
  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  static void show(Stage& stage);
};
