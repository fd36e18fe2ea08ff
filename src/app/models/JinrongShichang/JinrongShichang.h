// The financial market's weekly step: in half of the weeks the house, car or date price scale
// moves (one in six each), then the deposit moves by its kind every week.
#pragma once

class Stage;

class JinrongShichang {
 public:
  static void change(Stage& stage);
  static void Wujia_change(Stage& stage);
};
