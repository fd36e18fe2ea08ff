// Turns the run's three goals into its result: all three reached is a win, anything else a loss.
//
// It also remembers whether the current run has had its result, so one run can never be paid
// twice: "play again" and a cancelled start dialog leave the run state in PLAY with the ended
// run still in memory, and an end dialog confirmed then must not judge that run a second time.
#pragma once

class Stage;

class ResultJudger {
 public:
  // WinDialog when every goal is reached, else LoseDialog.
  static void judgeResult(Stage& stage);

  // Set by the result dialogs when they pay; cleared by the start of the next run.
  static bool runHasResult() { return runHasResult_; }
  static void setRunHasResult(bool hasResult) { runHasResult_ = hasResult; }

 private:
  static inline bool runHasResult_ = false;
};
