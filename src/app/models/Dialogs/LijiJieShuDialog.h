// "End now?" once the house, the car and the date are all bought; it lies above the list the
// last goal was bought from, which is seen again when the result closes.
#pragma once

class Stage;

class LijiJieShuDialog {
 public:
  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  static void show(Stage& stage);
};
