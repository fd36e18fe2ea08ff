// Introduction page 4, added to the introduction scene.
#pragma once
#include "app/scenes/Stage.h"

class LoginSceneSub_4 {
 public:
  static void show(Stage& stage);
};
