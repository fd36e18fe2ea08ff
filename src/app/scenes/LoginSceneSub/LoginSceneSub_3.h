// Introduction page 3, added to the introduction scene.
#pragma once
#include "app/scenes/Stage.h"

class LoginSceneSub_3 {
 public:
  static void show(Stage& stage);
};
