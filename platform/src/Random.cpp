/*
 * Hands out integers from one process-wide engine, with a queue of scripted draws that goes first.
 * While the queue holds values, uniform takes them in order and leaves the engine untouched.
 */
#include "platform/Random.h"

#include <chrono>
#include <deque>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {
namespace {

struct State {
  std::mt19937_64 engine{std::random_device{}()};
  std::deque<int> script;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

void Random::seed(std::uint64_t seed) { state().engine.seed(seed); }

void Random::seedFromClock() {
  state().engine.seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

int Random::uniform(int lo, int hi) {
  // Bounds may come in either order: uniform(6, 1) draws from 1 to 6, both ends included.
  if (lo > hi) std::swap(lo, hi);
  auto& s = state();
  if (!s.script.empty()) {
    const int draw = s.script.front();
    // Taken off before the range check, so a draw that throws is used up too.
    s.script.pop_front();
    if (draw < lo || draw > hi)
      throw std::logic_error("scripted random draw " + std::to_string(draw) + " lies outside the asked range [" +
                             std::to_string(lo) + ", " + std::to_string(hi) + "]");
    return draw;
  }
  return std::uniform_int_distribution<int>(lo, hi)(s.engine);
}

void Random::script(std::vector<int> draws) { state().script.insert(state().script.end(), draws.begin(), draws.end()); }

std::size_t Random::pendingScripted() { return state().script.size(); }

void Random::clearScript() { state().script.clear(); }

}  // namespace platform
