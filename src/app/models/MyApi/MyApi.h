// Number formats of the screens: prices in units of 万 and 亿, amounts in groups of four digits.
#pragma once
#include <string>

class MyApi {
 public:
  // Below 10,000 plain digits; then whole 万 ("3万"); from 100,000,000 on 亿 with two decimals.
  static std::string convertIntoWan(double n);
  // Groups of four digits from the right, joined by ",": 5000, 1,0005, 1,0000,0000.
  static std::string splitEach4Bits(double n);
  // n (0..9999) filled with leading zeros to four digits.
  static std::string fillNumWhenLessThan4Bits(long long n);
};
