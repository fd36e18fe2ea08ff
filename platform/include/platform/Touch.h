// One finger (or the mouse) on the screen, in scene coordinates.
#pragma once
#include "platform/Geometry.h"

namespace platform {

struct Touch {
  int id = 0;
  Vec2 location;       // current point
  Vec2 startLocation;  // where the touch began
};

}  // namespace platform
