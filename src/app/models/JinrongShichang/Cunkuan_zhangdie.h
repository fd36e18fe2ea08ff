// The weekly move of the deposit by its kind, with its news. Without a deposit a bank, P2P or
// stock news still comes every week, and the money stays as it is.
#pragma once

class Stage;

class Cunkuan_zhangdie {
 public:
  // The move of the deposit's kind (or the random news without one), then the money labels.
  static void change(Stage& stage);
  static void yinhang_change(Stage& stage);
  static void P2P_change(Stage& stage);
  static void gupiao_change(Stage& stage);
  // One of the three moves in full, one in three each; the kind none keeps the money unchanged.
  static void randomZhangDieNews(Stage& stage);
};
