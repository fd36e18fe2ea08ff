// The animation of introduction page 4, at the screen centre.
#pragma once
#include "platform/Node.h"

class Login4_Animation {
 public:
  static void play(platform::Node& stage);
  static void removeAnimation();
};
