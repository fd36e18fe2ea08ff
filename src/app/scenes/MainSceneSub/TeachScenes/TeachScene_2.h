// Tutorial step 2, which waits for the main screen's start button; its press closes it (in or out
// of tutorial mode) before the start dialog opens.
#pragma once
#include "app/scenes/MainSceneSub/TeachScenes/TeachPages.h"

class TeachScene_2 : public TeachPage<2> {
 public:
  // Closes the step and shows step 3; nothing when the step is not shown.
  static void removeTeach2(Stage& stage) { TeachPages::closeWaitingStep(stage, 2); }
};
