// The title animation, at the screen centre under the title layout.
#pragma once
#include "platform/Node.h"

class Biaoti_Animation {
 public:
  static void play(platform::Node& stage);
  static void removeAnimation();
};
