// One kind's price scale (houses, cars or dates): the product of (1 + p / 100) over all of the
// kind's price moves since launch. Never reset, never saved.
#pragma once
#include <array>

class Stage;

// One of the three cases of a price move: big rise, small rise, fall.
struct PriceMoveCase {
  int lo, hi;           // percent range, both ends included (falls: the size of the fall)
  const char* source;   // news title: the news source
  const char* message;  // news text, followed by the size of the percent
};

class PriceScale {
 public:
  // name: the module's name, which with the case number 1..3 makes the news picture id.
  constexpr PriceScale(const char* name, std::array<PriceMoveCase, 3> cases) : name_(name), cases_(cases) {}

  // r 1-2 big rise, 3-8 small rise, 9-10 fall; the news, then the scale.
  void change(Stage& stage);
  void updateTotalScale();
  double getTotalScale() const { return totalScale_; }

 private:
  const char* name_;
  std::array<PriceMoveCase, 3> cases_;
  double totalScale_ = 1;
  int zhangdie_ = 0;  // the percent of the latest move
};

// A price-scale module of one kind: the static face of that kind's PriceScale. The three kinds
// (Fangjia_zhangdie, Chejia_zhangdie, Meizi_zhangdie) differ only in their table of cases.
template <class Kind>
class PriceScaleModule {
 public:
  static void change(Stage& stage) { scale_.change(stage); }
  static void updateTotalScale() { scale_.updateTotalScale(); }
  static double getTotalScale() { return scale_.getTotalScale(); }

 private:
  static PriceScale scale_;
};
