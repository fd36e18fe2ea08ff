// The run state: every in-run input and every news pop-up does nothing unless it is PLAY.
#pragma once

class GameState {
 public:
  static constexpr int PLAY = 1;
  static constexpr int PAUSE = 2;

  static void setState(int state) { CURRENT_STATE = state; }
  static int getState() { return CURRENT_STATE; }
  static bool isInPlay() { return CURRENT_STATE == PLAY; }
  static void setGamePause() { setState(PAUSE); }
  static void setGamePlay() { setState(PLAY); }

 private:
  static inline int CURRENT_STATE = PAUSE;
};
