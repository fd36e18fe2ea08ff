/*
 * Formats amounts as text, choosing the form by size and cutting to whole numbers before splitting
 * digits.
 */
#include "app/models/MyApi/MyApi.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double WAN = 10000;
constexpr double YI = 100000000;

// Amounts are whole yuan; anything after the point is dropped.
long long whole(double n) {
  constexpr double LIMIT = 9e18;  // beyond any amount of the game, inside long long
  // The negated tests also catch NaN, which fails every comparison and ends here; converting it or
  // an out-of-range value to long long would be undefined.
  if (!(n > -LIMIT)) return static_cast<long long>(-LIMIT);
  if (!(n < LIMIT)) return static_cast<long long>(LIMIT);
  return static_cast<long long>(std::floor(n));
}

}  // namespace

std::string MyApi::convertIntoWan(double n) {
  if (n < WAN) return std::to_string(whole(n));
  // Cuts instead of rounding: 39999 gives 3万.
  if (n < YI) return std::to_string(whole(n / WAN)) + "万";
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", n / YI);
  return std::string(text) + "亿";
}

std::string MyApi::splitEach4Bits(double n) {
  const long long v = whole(n);
  if (n < WAN) return std::to_string(v);
  // The remainder needs its zeros back: 10005 splits into 1 and 5, shown as 1,0005.
  if (n < YI) return std::to_string(v / 10000) + "," + fillNumWhenLessThan4Bits(v % 10000);
  return std::to_string(v / 100000000) + "," + fillNumWhenLessThan4Bits(v % 100000000 / 10000) + "," +
         fillNumWhenLessThan4Bits(v % 10000);
}

std::string MyApi::fillNumWhenLessThan4Bits(long long n) {
  std::string digits = std::to_string(n);
  // Negative numbers are left as they are, since zeros would land before the minus sign.
  if (n >= 0 && digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return digits;
}
