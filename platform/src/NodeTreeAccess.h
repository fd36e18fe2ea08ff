// Engine-internal operations on the node tree (entering and leaving the running scene, the
// redraw flag).
#pragma once
#include "platform/Node.h"

namespace platform {

class NodeTreeAccess {
 public:
  // Marks the subtree as attached to / detached from the running scene, calling onEnter/onExit.
  static void enter(Node& node);
  static void exit(Node& node);
  // Whether something asked for a redraw since the last call; clears the flag.
  static bool takeDirty();
  static bool isDirty();
};

}  // namespace platform
