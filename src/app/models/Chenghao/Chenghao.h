// The title that follows from the rank number in ten bands; computed on every call, never stored.
#pragma once
#include <string>

class Chenghao {
 public:
  static constexpr int TITLES = 10;

  // The title for the current rank number.
  static std::string get();
  // Title i (1 the weakest players .. 10 the strongest); "" for no title.
  static std::string getTitle(int i);
};
