// Tutorial step 5, which waits for a purchase; the buy dialog closes it after every successful
// purchase.
#pragma once
#include "app/scenes/MainSceneSub/TeachScenes/TeachPages.h"

class TeachScene_5 : public TeachPage<5> {
 public:
  // Closes the step and shows step 6; nothing when the step is not shown.
  static void removeTeach5(Stage& stage) { TeachPages::closeWaitingStep(stage, 5); }
};
