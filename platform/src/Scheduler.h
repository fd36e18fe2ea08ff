// The clock behind Node::schedule: every timer belongs to one node and runs only while that node
// is running. Nodes own their timers; the clock keeps weak links, so a dead node's timers vanish.
#pragma once
#include <functional>
#include <memory>

namespace platform {

class Node;

struct Timer {
  Node* owner = nullptr;  // cleared when the node dies
  int id = 0;
  std::function<void(float)> fn;
  float interval = 0;
  float elapsed = 0;    // towards the next call
  float sinceLast = 0;  // passed to fn
  bool once = false;
  bool cancelled = false;
};

class Scheduler {
 public:
  static void add(const std::shared_ptr<Timer>& timer);
  // Advances every live timer of a running node by dt. `guard` runs each call (the error hook).
  static void tick(float dt, const std::function<void(const std::function<void()>&)>& guard);
  // Seconds until the next timer of a running node is due; < 0 when none is waiting.
  static float secondsToNextDue();
};

}  // namespace platform
