// The daily sign-in dialog: a calendar of nine days with today's mark and the days already
// claimed in the series; opening it pays today's reward, its OK goes on to the main screen.
#pragma once

class Stage;

class QiandaoDialog {
 public:
  static constexpr int DAYS_SHOWN = 9;
  static constexpr int REWARD_PER_DAY = 10000;

  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  // Pays day d of the series (d x 10,000, day 9 and every later day 90,000) and saves the
  // vouchers at once.
  static void show(Stage& stage);
  // The day whose mark shows for series day `day`: 1 to 9, and 9 for anything else.
  static int dayShown(int day);
};
