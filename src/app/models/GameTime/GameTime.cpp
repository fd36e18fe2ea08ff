/*
 * Takes one week off leftTime per call, down to 0, where it stays.
 */
#include "app/models/GameTime/GameTime.h"

bool GameTime::passOneWeek() {
  if (leftTime - 1 > 0) {
    --leftTime;
    return false;
  }
  leftTime = 0;
  return true;
}
