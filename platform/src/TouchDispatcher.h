// Delivers touches to the node tree: the topmost visible, touch-enabled node under the finger
// first (children above their parent, later siblings above earlier ones); a node that claims the
// touch and swallows it ends the search. Scroll views above a claiming node also follow the
// touch, so that a drag can turn into a scroll.
#pragma once
#include <functional>
#include <vector>

#include "platform/Node.h"

namespace platform {

class TouchDispatcher {
 public:
  using Guard = std::function<void(const std::function<void()>&)>;
  static void setGuard(Guard guard);
  static void began(const Node::Ptr& root, Vec2 p, int id);
  static void moved(Vec2 p, int id);
  static void ended(Vec2 p, int id);
  // Cancels one touch / every touch in progress (a scene change starts).
  static void cancel(int id);
  static void cancelAll();
  // Cancels the touch for every claimant except `keep` (a scroll view that starts dragging).
  static void cancelOthers(int id, const Node* keep);
  // The nodes that hold the touch right now.
  static std::vector<Node::Ptr> claimants(int id);
  static void reset();
};

}  // namespace platform
