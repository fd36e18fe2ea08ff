// The fire of introduction page 4 (the export "Login3_Huoyan"), under the page's other animation.
#pragma once
#include "platform/Node.h"

class Login4_Huoyan {
 public:
  static void play(platform::Node& stage);
  static void removeAnimation();
};
