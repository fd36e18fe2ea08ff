// The run controller: puts every per-run model back to the state of a fresh run.
// Its caller has already reset the money and set the run state to PLAY.
#pragma once

class Stage;

class Game {
 public:
  static void start(Stage& stage) { initGameData(stage); }
  // Market (no news), warehouse, player status, calendar, goals, in this order.
  static void initGameData(Stage& stage);
};
