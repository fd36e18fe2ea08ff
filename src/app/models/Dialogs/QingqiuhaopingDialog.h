// The review request after a win (iOS only): at most once per launch, never again once the player
// has gone to the review page, which pays 10,000 vouchers.
#pragma once

class Stage;

class QingqiuhaopingDialog {
 public:
  static constexpr int kReward = 10000;

  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  // Lies one layer under the usual dialogs, so the results and the achievements cover it.
  static void show(Stage& stage);
  // The store's review page of the game.
  static void openHaoping();
};
