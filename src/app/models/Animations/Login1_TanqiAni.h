// The second animation of introduction page 1, over the page's marker node.
#pragma once
#include "platform/Node.h"

class Login1_TanqiAni {
 public:
  static void play(platform::Node& stage, float x, float y);  // x, y in the parent
  static void removeAnimation();
};
