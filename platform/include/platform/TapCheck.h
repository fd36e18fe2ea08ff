// Whether a player could tap a node: the check behind the test harness's and the screenshot
// runner's taps, so that neither reaches what a finger cannot.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Node.h"

namespace platform {

struct TapTarget {
  Vec2 point;           // the node's middle, in scene coordinates
  std::string refusal;  // why a player could not tap it; empty when nothing stands in the way
};

// What can be judged before touching: the node is on the running scene, it and all its
// ancestors are shown, it is not a disabled button, and its middle lies on the visible screen.
TapTarget tapTarget(const Node::Ptr& node);

// After a touch began at the target's point: whether it went to the node (or to a node inside
// it; for a node that takes no touch itself, to the node holding it). Anything else means a
// layer above it swallowed the touch.
bool touchReached(const std::vector<Node::Ptr>& claimants, const Node& node);

// The node a player means by that name below root: where several share it (a dialog's start
// button over the screen's own), the topmost one that passes tapTarget; else the first found;
// nullptr when none has the name.
Node::Ptr findForTap(const Node::Ptr& root, std::string_view name);

// "a", "b" names of the claimants, for refusal messages.
std::string describeNodes(const std::vector<Node::Ptr>& nodes);

}  // namespace platform
