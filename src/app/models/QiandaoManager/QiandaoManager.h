// The daily sign-in check between the introduction and the main screen, once per launch: a
// reward is due a day or more after the last claim; two days or more break the series.
#pragma once

class Stage;

class QiandaoManager {
 public:
  // Reward due: the sign-in dialog on `stage` pays it and the claim is recorded and saved (its
  // OK goes on to the main screen). Otherwise the music stops and the main screen follows.
  static void checkQiandaoDialog(Stage& stage);
  // Music stopped and released, then "MainScene" by a 0.1 s cross-fade.
  static void enterMainScene();
};
