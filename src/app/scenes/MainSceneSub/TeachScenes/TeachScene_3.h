// Tutorial step 3, which waits for the start dialog's start button, which closes it in tutorial
// mode once the tutorial run has started.
#pragma once
#include "app/scenes/MainSceneSub/TeachScenes/TeachPages.h"

class TeachScene_3 : public TeachPage<3> {
 public:
  // Closes the step and shows step 4; nothing when the step is not shown.
  static void removeTeach3(Stage& stage) { TeachPages::closeWaitingStep(stage, 3); }
};
