// Engine-internal operations on the node tree (entering and leaving the running scene, the
// redraw flag).
#pragma once
#include <cstdint>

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
  // The number of the last change to the node's own properties, to it or anything below it, and
  // of the last redraw asked for without a node (which may concern any of them). Numbers only grow.
  static std::uint64_t ownChange(const Node& node);
  static std::uint64_t treeChange(const Node& node);
  static std::uint64_t unattributedChange();
  static std::uint64_t lastChange();  // the number of the latest change of any kind
};

}  // namespace platform
