// A player who taps at random: each step taps one visible, enabled, reachable button or entry
// box of whatever is on screen (any scene, any dialog, found in the live node tree), and types a
// random text into an entry box it tapped. Seeded, so a failing run can be replayed.
//
//   test_support::RandomPlayer player(harness, seed);
//   for (int i = 0; i < 20000; ++i) ASSERT_FALSE(player.step().empty());
#pragma once
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "support/AppHarness.h"

namespace test_support {

class RandomPlayer {
 public:
  RandomPlayer(AppHarness& harness, std::uint64_t seed);

  // One tap that reached its node (and the text typed, for an entry box), described as
  // "Button_mairu" or "EditBox_num <- \"2.9\"". Empty when nothing on screen could be tapped.
  std::string step();

  // How often each node name was tapped.
  const std::map<std::string, int>& tapped() const { return tapped_; }

 private:
  static constexpr int kMaxWaits = 10;
  static constexpr float kWait = 0.1f;

  std::string randomText();

  AppHarness& h_;
  std::mt19937_64 rng_;
  std::map<std::string, int> tapped_;
};

}  // namespace test_support
