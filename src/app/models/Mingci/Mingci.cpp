#include "app/models/Mingci/Mingci.h"

#include "platform/Random.h"

namespace {

struct StepBand {
  int from;  // rank numbers from this one on (the bands are tested from the top)
  int lo, hi;
};

constexpr StepBand kWinSteps[] = {
    {10000, 1000, 5000}, {3000, 300, 800}, {500, 150, 400}, {100, 20, 50}, {0, 5, 10},
};
constexpr StepBand kLossSteps[] = {
    {500, 30, 150},
    {0, 5, 10},
};

template <std::size_t N>
int drawStep(const StepBand (&bands)[N], int rank) {
  for (const auto& band : bands) {
    if (rank >= band.from) return platform::Random::uniform(band.lo, band.hi);
  }
  const auto& last = bands[N - 1];  // rank numbers below 0 come only from a broken save
  return platform::Random::uniform(last.lo, last.hi);
}

}  // namespace

void Mingci::randomAddNum() { randomAdd_ = drawStep(kWinSteps, totalMingci_); }

void Mingci::add() {
  randomAddNum();
  if (totalMingci_ - randomAdd_ >= 1) totalMingci_ -= randomAdd_;
}

void Mingci::randomMinusNum() { randomMinus_ = drawStep(kLossSteps, totalMingci_); }

void Mingci::minus() {
  randomMinusNum();
  totalMingci_ += randomMinus_;
}
