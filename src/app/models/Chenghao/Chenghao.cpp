#include "app/models/Chenghao/Chenghao.h"

#include "app/models/Mingci/Mingci.h"

namespace {

// Index 1 first, in rising order of wealth.
const char* const table_[Chenghao::TITLES] = {
    "穷困潦倒的贫民", "勉强糊口的打工族", "精打细算的工薪族", "安居乐业的小康族", "衣食无忧的中产",
    "收入丰厚的白领",   "事业有成的精英",   "身家不菲的富豪",   "富甲一方的大亨",   "富可敌国的大财阀",
};

// The lowest rank number of titles 1 to 9; anything lower is title 10.
constexpr int kBandFrom[Chenghao::TITLES - 1] = {40000, 30000, 20000, 10000, 5000, 1000, 100, 50, 10};

}  // namespace

std::string Chenghao::getTitle(int i) { return i >= 1 && i <= TITLES ? table_[i - 1] : ""; }

std::string Chenghao::get() {
  const int rank = Mingci::get();
  for (int i = 1; i < TITLES; ++i) {
    if (rank >= kBandFrom[i - 1]) return getTitle(i);
  }
  return getTitle(TITLES);
}
