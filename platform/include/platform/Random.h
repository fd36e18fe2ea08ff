// The one random generator of the game. Seeded once from the clock at start; tests seed it or
// feed it a script of draws, which are returned in order (each must lie in the asked range,
// else std::logic_error) before the generator takes over again.
#pragma once
#include <cstdint>
#include <vector>

namespace platform {

class Random {
 public:
  static void seed(std::uint64_t seed);
  static void seedFromClock();
  // A uniform whole number in [lo, hi] (closed). lo > hi is swapped.
  static int uniform(int lo, int hi);
  static void script(std::vector<int> draws);  // appended to the pending script
  static std::size_t pendingScripted();
  static void clearScript();
};

}  // namespace platform
