// The extra holds rented out in the current run, earned and premium apart. They stay the
// player's: the save writer stores the owned counts (in use + rented out), and they come back
// into use when the run ends (the end dialogs re-read the saved counts) or, at the latest, at
// the next run start.
#pragma once

class Warehouse_Ewai_chuzu {
 public:
  // Run start: gives the holds still rented out back into use and clears the record.
  static void init();
  // Records a rent-out of n extra holds, earned holds first, as minusChuzu_EwaiHuocang(n) will
  // take them: call it just before that, while the n holds are still in use.
  static void save(int n);
  static int getChuzu_dulvar_huocang() { return dulvar_chuzu_; }
  static int getChuzu_tuhao_huocang() { return tuhao_chuzu_; }
  // What the save writer stores under "dulvar_huocang" and "tuhao_huocang".
  static int getOwned_dulvar_huocang();
  static int getOwned_tuhao_huocang();
  // The save reader set the counts in use to the owned ones.
  static void clearDulvar() { dulvar_chuzu_ = 0; }
  static void clearTuhao() { tuhao_chuzu_ = 0; }

 private:
  static inline int dulvar_chuzu_ = 0;
  static inline int tuhao_chuzu_ = 0;
};
