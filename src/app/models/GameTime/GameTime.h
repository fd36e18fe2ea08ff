// The calendar of one run: a year of 52 weeks, counted down one week per week tick.
#pragma once

class GameTime {
 public:
  static constexpr int TOTAL_TIME = 52;

  // 52 weeks left, 0 used.
  static void initTotalTime() { leftTime = totalTime; }
  // Passes one week; true once the year is over (the 52nd pass and every later one).
  static bool passOneWeek();
  static int getTotalTime() { return totalTime; }
  static int getLeftTime() { return leftTime; }
  static int getUsedTime() { return totalTime - leftTime; }

 private:
  static inline const int totalTime = TOTAL_TIME;
  static inline int leftTime = TOTAL_TIME;
};
