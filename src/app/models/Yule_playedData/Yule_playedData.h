// Which of the nine leisure activities were done in this run: each is usable once per run.
#pragma once
#include <array>

class Yule_playedData {
 public:
  static constexpr int COUNT = 9;

  static void init() { Yule_played.fill(false); }
  // Activity i (1..9); any other i: nothing.
  static void set_played(int i) {
    if (i >= 1 && i <= COUNT) Yule_played[i - 1] = true;
  }
  static bool is_played(int i) { return i >= 1 && i <= COUNT && Yule_played[i - 1]; }

 private:
  static inline std::array<bool, COUNT> Yule_played{};
};
