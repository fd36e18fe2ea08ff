// The animation of introduction page 2, at the screen centre.
#pragma once
#include "platform/Node.h"

class Login2_Animation {
 public:
  static void play(platform::Node& stage);
  static void removeAnimation();
};
