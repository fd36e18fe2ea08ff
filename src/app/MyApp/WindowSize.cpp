/*
 * Parses a window size into locals first, so the caller's values change only on success.
 */
#include "app/MyApp/WindowSize.h"

#include <cstdio>

bool parseWindowSize(const std::string& text, int& width, int& height) {
  int w = 0, h = 0;
  char x = 0, rest = 0;
  // The fourth conversion catches trailing text: "800x600" yields 3, "800x600a" yields 4 and is
  // refused.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return false;
  if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
  width = w;
  height = h;
  return true;
}
