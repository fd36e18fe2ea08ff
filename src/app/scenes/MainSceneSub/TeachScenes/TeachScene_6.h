// Tutorial step 6, which waits for the market button, which in tutorial mode passes the tutorial
// week only while this step is shown and then closes it.
#pragma once
#include "app/scenes/MainSceneSub/TeachScenes/TeachPages.h"

class TeachScene_6 : public TeachPage<6> {
 public:
  // Closes the step and shows step 7; nothing when the step is not shown.
  static void removeTeach6(Stage& stage) { TeachPages::closeWaitingStep(stage, 6); }
};
