// Introduction page 2, added to the introduction scene.
#pragma once
#include "app/scenes/Stage.h"

class LoginSceneSub_2 {
 public:
  static void show(Stage& stage);
};
