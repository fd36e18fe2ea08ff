// The hold panel: the hold counts of this run and the four hold operations, each opening a count
// dialog (ShuruDialog for renting and buying, ZushouDialog for renting out and selling).
#pragma once

class Stage;

class KucunDialog {
 public:
  static bool isDialogShown();
  static void setDialogShown();
  static void setDialogNotShown();
  static void show(Stage& stage);
  // Basic plus rented, earned, premium and all holds, each followed by "个".
  static void update_huocang_nums_label();
};
