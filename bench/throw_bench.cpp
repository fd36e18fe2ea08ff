// What a thrown error costs, from ten calls deep to its handler: the error report keeps the
// stack of every throw, so this is the price each throw pays for it.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "platform/Application.h"

namespace {

[[gnu::noinline]] int failDeep(int depth) {
  if (depth == 0) throw std::runtime_error("bench");
  return failDeep(depth - 1) + 1;
}

void BM_ThrowAndCatchTenDeep(benchmark::State& state) {
  // Linked as the game is: with the application, and so with whatever it does on a throw.
  benchmark::DoNotOptimize(&platform::Screen::width);
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(failDeep(10));
    } catch (const std::exception& e) {
      benchmark::DoNotOptimize(e.what());
    }
  }
}
BENCHMARK(BM_ThrowAndCatchTenDeep);

}  // namespace
