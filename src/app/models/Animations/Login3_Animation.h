// The animation of introduction page 3, at the screen centre.
#pragma once
#include "platform/Node.h"

class Login3_Animation {
 public:
  static void play(platform::Node& stage);
  static void removeAnimation();
};
