// The daily sign-in series: the day whose reward the next claim pays (1 to 10) and the
// wall-clock time of the last claim (0: never claimed). Saved as "loginDay" and "giftTime".
#pragma once
#include <cstdint>

class LoginDay {
 public:
  static constexpr int MAX_DAY = 10;
  static constexpr std::int64_t ONE_DAY_SECONDS = 86400;

  static int get() { return day_; }
  // No bounds test: callers pass the saved day or 1 for a broken series.
  static void set(int day) { day_ = day; }
  // One day further along the series, staying at 10 once there.
  static void addOneDay();
  static std::int64_t getGiftTime_() { return get_giftTime_; }
  static void setGiftTime_(std::int64_t time) { get_giftTime_ = time; }
  // Never claimed, or a day or more since the last claim. A clock set back before the last
  // claim gives false.
  static bool isTimeIntervalMoreThanOneDay();
  // Never claimed, or two days or more since the last claim.
  static bool isTimeIntervalMoreThanTwoDay();

 private:
  static inline int day_ = 1;
  static inline std::int64_t get_giftTime_ = 0;
};
