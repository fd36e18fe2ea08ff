/*
 * Opens exactly one of two dialogs on the given stage; the paid-result flag is neither read nor
 * set here.
 */
#include "app/models/ResultJudger/ResultJudger.h"

#include "app/models/Dialogs/LoseDialog.h"
#include "app/models/Dialogs/WinDialog.h"
#include "app/models/GameGoal/GameGoal.h"

void ResultJudger::judgeResult(Stage& stage) {
  if (GameGoal::hasReachGoal()) {
    WinDialog::show(stage);
  } else {
    LoseDialog::show(stage);
  }
}
