// Small queries on nodes shared by the widgets.
#pragma once
#include "platform/Node.h"

namespace platform {

// The node and all its ancestors are visible.
inline bool isShownOnScreen(const Node& n) {
  if (!n.isVisible()) return false;
  for (auto p = n.parent(); p; p = p->parent())
    if (!p->isVisible()) return false;
  return true;
}

// How many world units one local unit of the node spans vertically.
inline float worldScaleY(const Node& n) {
  float s = n.convertToWorldSpace({0, 1}).y - n.convertToWorldSpace({0, 0}).y;
  return s < 0 ? -s : s;
}

// Calls a stored callback through a copy, so the callback may replace or drop itself.
template <class Fn, class... Args>
void fire(const Fn& stored, Args&&... args) {
  if (!stored) return;
  Fn copy = stored;
  copy(std::forward<Args>(args)...);
}

}  // namespace platform
