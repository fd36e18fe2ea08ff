// The animation of introduction page 1, at the screen centre.
#pragma once
#include "platform/Node.h"

class Login1_Animation {
 public:
  static void play(platform::Node& stage);
  static void removeAnimation();
};
