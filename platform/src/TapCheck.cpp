#include "platform/TapCheck.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Button.h"

namespace platform {

namespace {

bool isAncestor(const Node* ancestor, const Node& n) {
  for (auto p = n.parent(); p; p = p->parent())
    if (p.get() == ancestor) return true;
  return false;
}

void collectNamed(const Node::Ptr& root, std::string_view name, std::vector<Node::Ptr>& found) {
  for (const auto& child : root->children()) {
    if (child->name() == name) found.push_back(child);
    collectNamed(child, name, found);
  }
}

std::string quoted(const Node& n) { return n.name().empty() ? "(unnamed node)" : "\"" + n.name() + "\""; }

}  // namespace

TapTarget tapTarget(const Node::Ptr& node) {
  TapTarget target;
  if (!node) {
    target.refusal = "no such node";
    return target;
  }
  const Rect box = node->boundingBoxInWorld();
  target.point = {box.x + box.width / 2, box.y + box.height / 2};
  if (!node->isRunning()) {
    target.refusal = "the node is not on the running scene";
    return target;
  }
  for (const Node* n = node.get(); n; n = n->parent().get()) {
    if (!n->isVisible()) {
      target.refusal = n == node.get() ? "the node is hidden" : "its parent " + quoted(*n) + " is hidden";
      return target;
    }
  }
  if (auto button = std::dynamic_pointer_cast<Button>(node); button && !button->isEnabled()) {
    target.refusal = "the button is disabled";
    return target;
  }
  const Vec2 p = target.point;
  if (p.x < 0 || p.x >= Screen::width() || p.y < 0 || p.y >= Screen::height()) {
    target.refusal = "its middle (" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) +
                     ") lies outside the visible screen of " + std::to_string(int(Screen::width())) + " x " +
                     std::to_string(int(Screen::height()));
  }
  return target;
}

Node::Ptr findForTap(const Node::Ptr& root, std::string_view name) {
  if (!root) return nullptr;
  std::vector<Node::Ptr> named;
  collectNamed(root, name, named);
  // Children are kept in drawing order, so the last tappable one is the one on top.
  for (auto it = named.rbegin(); it != named.rend(); ++it)
    if (tapTarget(*it).refusal.empty()) return *it;
  return named.empty() ? nullptr : named.front();
}

bool touchReached(const std::vector<Node::Ptr>& claimants, const Node& node) {
  return std::any_of(claimants.begin(), claimants.end(), [&](const Node::Ptr& o) {
    return o.get() == &node || isAncestor(&node, *o) || (!node.isTouchEnabled() && isAncestor(o.get(), node));
  });
}

std::string describeNodes(const std::vector<Node::Ptr>& nodes) {
  if (nodes.empty()) return "nothing";
  std::string out;
  for (const auto& n : nodes) {
    if (!out.empty()) out += ", ";
    out += quoted(*n);
  }
  return out;
}

}  // namespace platform
