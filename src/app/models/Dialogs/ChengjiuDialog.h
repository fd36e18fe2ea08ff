// The achievements screen: how often each house, car and date tier was bought over all runs, and
// the rank number with its title, on four tabs. It only reads the models.
#pragma once

class Stage;

class ChengjiuDialog {
 public:
  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  // Opens on the house tab.
  static void show(Stage& stage);

  // Index 1 houses, 2 cars, 3 dates, 4 wealth ranking: that page back at its start, its counts
  // refreshed, shown alone.
  static void setScrollShow(int index);
  static void setFangziFocus();
  static void setCheziFocus();
  static void setMeiziFocus();
  static void setCaifubangFocus();
  static void updateFangziNum();
  static void updateCheziNum();
  static void updateMeiziNum();
};
