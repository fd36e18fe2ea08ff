// The tutorial's tap-to-continue pointer, over the control the player must use.
#pragma once
#include "platform/Node.h"

class Dianjijixu_Animation {
 public:
  static void play(platform::Node& stage, float x, float y);  // x, y in the parent
  static void removeAnimation();
};
