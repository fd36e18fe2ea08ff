// Tutorial step 7, which waits for a sale; the sell dialog closes it after every successful sale
// (the warehouse opens it only while this step is shown).
#pragma once
#include "app/scenes/MainSceneSub/TeachScenes/TeachPages.h"

class TeachScene_7 : public TeachPage<7> {
 public:
  // Closes the step and shows step 8; nothing when the step is not shown.
  static void removeTeach7(Stage& stage) { TeachPages::closeWaitingStep(stage, 7); }
};
