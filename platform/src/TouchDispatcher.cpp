#include "TouchDispatcher.h"

#include <algorithm>
#include <map>

#include "NodeUtil.h"
#include "platform/ScrollView.h"
#include "platform/Touch.h"

namespace platform {
namespace {

struct ActiveTouch {
  Touch touch;
  std::vector<Node::Ptr> claimants;  // strong: a node never dies inside its own handler
};

struct State {
  std::map<int, ActiveTouch> touches;
  TouchDispatcher::Guard guard;
};

State& state() {
  static State s;
  return s;
}

void guarded(const std::function<void()>& fn) {
  if (state().guard)
    state().guard(fn);
  else
    fn();
}

// Appends the touch-enabled nodes under p, topmost first.
void collect(const Node::Ptr& node, Vec2 p, std::vector<Node::Ptr>& out) {
  if (!node->isVisible()) return;
  if (node->clipsChildren() && !node->boundingBoxInWorld().contains(p)) return;
  const std::vector<Node::Ptr> kids = node->children();
  auto it = kids.rbegin();
  for (; it != kids.rend() && (*it)->zOrder() >= 0; ++it) collect(*it, p, out);
  if (node->isTouchEnabled() && node->hitTest(p)) out.push_back(node);
  for (; it != kids.rend(); ++it) collect(*it, p, out);
}

bool holds(const ActiveTouch& a, const Node* n) {
  return std::any_of(a.claimants.begin(), a.claimants.end(), [n](const Node::Ptr& c) { return c.get() == n; });
}

void cancelClaimants(const ActiveTouch& a) {
  for (const auto& c : a.claimants) guarded([&] { c->onTouchCancelled(a.touch); });
}

}  // namespace

void TouchDispatcher::setGuard(Guard guard) { state().guard = std::move(guard); }

void TouchDispatcher::began(const Node::Ptr& root, Vec2 p, int id) {
  cancel(id);  // a finger that never lifted (a lost event) ends first
  if (!root) return;
  std::vector<Node::Ptr> candidates;
  collect(root, p, candidates);

  ActiveTouch active;
  active.touch = Touch{id, p, p};
  for (const auto& c : candidates) {
    // An earlier handler may have hidden or removed this one.
    if (!c->isRunning() || !isShownOnScreen(*c) || !c->isTouchEnabled()) continue;
    bool claimed = false;
    guarded([&] { claimed = c->onTouchBegan(active.touch); });
    if (!claimed) continue;
    active.claimants.push_back(c);
    if (c->isSwallowTouches()) break;
  }
  // Scroll views that contain a claimant follow the touch too.
  std::vector<Node::Ptr> owners = active.claimants;
  for (const auto& owner : owners) {
    for (auto a = owner->parent(); a; a = a->parent()) {
      if (!dynamic_cast<ScrollView*>(a.get()) || !a->isTouchEnabled() || holds(active, a.get())) continue;
      if (!isShownOnScreen(*a)) continue;
      bool claimed = false;
      guarded([&] { claimed = a->onTouchBegan(active.touch); });
      if (claimed) active.claimants.push_back(a);
    }
  }
  if (!active.claimants.empty()) state().touches[id] = std::move(active);
}

void TouchDispatcher::moved(Vec2 p, int id) {
  auto it = state().touches.find(id);
  if (it == state().touches.end()) return;
  it->second.touch.location = p;
  const Touch t = it->second.touch;
  const std::vector<Node::Ptr> owners = it->second.claimants;
  for (const auto& c : owners) {
    auto now = state().touches.find(id);
    if (now == state().touches.end() || !holds(now->second, c.get())) continue;
    if (!c->isRunning()) continue;
    guarded([&] { c->onTouchMoved(t); });
  }
}

void TouchDispatcher::ended(Vec2 p, int id) {
  auto it = state().touches.find(id);
  if (it == state().touches.end()) return;
  ActiveTouch active = std::move(it->second);
  state().touches.erase(it);
  active.touch.location = p;
  for (const auto& c : active.claimants) {
    if (c->isRunning())
      guarded([&] { c->onTouchEnded(active.touch); });
    else
      guarded([&] { c->onTouchCancelled(active.touch); });
  }
}

void TouchDispatcher::cancel(int id) {
  auto it = state().touches.find(id);
  if (it == state().touches.end()) return;
  ActiveTouch active = std::move(it->second);
  state().touches.erase(it);
  cancelClaimants(active);
}

void TouchDispatcher::cancelAll() {
  auto touches = std::move(state().touches);
  state().touches.clear();
  for (const auto& [id, active] : touches) cancelClaimants(active);
}

void TouchDispatcher::cancelOthers(int id, const Node* keep) {
  auto it = state().touches.find(id);
  if (it == state().touches.end()) return;
  std::vector<Node::Ptr> others;
  auto& claimants = it->second.claimants;
  for (auto c = claimants.begin(); c != claimants.end();) {
    if (c->get() == keep) {
      ++c;
    } else {
      others.push_back(*c);
      c = claimants.erase(c);
    }
  }
  const Touch t = it->second.touch;
  for (const auto& c : others) guarded([&] { c->onTouchCancelled(t); });
}

std::vector<Node::Ptr> TouchDispatcher::claimants(int id) {
  auto it = state().touches.find(id);
  return it == state().touches.end() ? std::vector<Node::Ptr>{} : it->second.claimants;
}

void TouchDispatcher::reset() {
  state().touches.clear();
  state().guard = nullptr;
}

}  // namespace platform
