/*
 * Keeps the scene tree: parents own their children, children link back with plain pointers, and
 * siblings stay sorted in drawing order. A change to what is drawn sets a global dirty flag and
 * stamps a rising number on the node and its ancestors, which shows whether a picture kept of a
 * subtree still holds. Joining a running parent starts a whole subtree, parents first; leaving
 * stops it, children first, and cancels its timers. The flag and counters are plain globals
 * without locks, so tree work has to stay on one thread.
 */
#include "platform/Node.h"

#include <algorithm>
#include <cstdint>

#include "NodeTreeAccess.h"
#include "Scheduler.h"
#include "platform/Application.h"
#include "platform/Log.h"

namespace platform {
namespace {
// Starts true so that the first frame is drawn.
bool gDirty = true;
// Only goes up, so a child that is removed and added again comes after siblings of the same z.
std::uint64_t gArrivalCounter = 0;
// Every change gets the next number; a node remembers the last one made to it and to anything
// below it, so a picture kept of a subtree knows whether it is still what the tree would draw.
std::uint64_t gChangeCounter = 0;
std::uint64_t gUnattributedChange = 0;  // the last redraw asked for without naming a node
int gTimerCounter = 0;
}  // namespace

struct Node::Impl {
  Node* parent = nullptr;  // the parent owns this node, so the link is valid while set
  std::vector<Ptr> children;
  std::uint64_t arrival = 0;
  int z = 0;
  std::string name;
  Vec2 position;
  Vec2 anchor{0.5f, 0.5f};
  Size size;
  float scaleX = 1, scaleY = 1;
  bool visible = true;
  float opacity = 1;
  bool touchEnabled = false;
  bool swallow = true;
  bool running = false;
  std::uint64_t ownChange = 0;   // this node's own properties
  std::uint64_t treeChange = 0;  // this node or anything below it
  std::vector<std::shared_ptr<Timer>> timers;

  // Climbs to the root: change 12 in a leaf sets treeChange to 12 in the leaf and each ancestor,
  // while the leaf's siblings keep their older numbers.
  void stampTree(std::uint64_t stamp) {
    for (Impl* n = this; n; n = n->parent ? n->parent->impl_.get() : nullptr) n->treeChange = stamp;
  }

  // The order of siblings: by z, then by arrival.
  static bool drawsBefore(const Ptr& a, const Ptr& b) {
    if (a->impl_->z != b->impl_->z) return a->impl_->z < b->impl_->z;
    return a->impl_->arrival < b->impl_->arrival;
  }
  void sortChildren() { std::stable_sort(children.begin(), children.end(), drawsBefore); }
  // Scales about the anchor point, which lands on `position`. For size 100x50, anchor 0.5/0.5,
  // position (200, 100) and scale 2, the local corner (0, 0) goes to (100, 50).
  Vec2 toParent(Vec2 p) const {
    return {position.x + (p.x - anchor.x * size.width) * scaleX,
            position.y + (p.y - anchor.y * size.height) * scaleY};
  }
  Vec2 fromParent(Vec2 p) const {
    // A scale of zero has no inverse. Using 0 yields the anchor point instead of an infinity or
    // NaN.
    auto inv = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    return {inv(p.x - position.x, scaleX) + anchor.x * size.width,
            inv(p.y - position.y, scaleY) + anchor.y * size.height};
  }
};

Node::Ptr Node::create() { return std::make_shared<Node>(); }

Node::Node() : impl_(std::make_unique<Impl>()) {}

// Timers and children can outlive this node when others hold them, so each link back to it is cut
// here.
Node::~Node() {
  for (auto& t : impl_->timers) {
    t->cancelled = true;
    t->owner = nullptr;
  }
  for (auto& c : impl_->children) c->impl_->parent = nullptr;
}

// --- tree ---

void Node::addChild(const Ptr& child, int zOrder) {
  if (!child) {
    Log::print("addChild: null child ignored");
    return;
  }
  // Looks for the child among this node and its ancestors. Adding it there would close a ring, in
  // which the climbs to the root would not end and the owning pointers would keep each other
  // alive.
  for (const Node* n = this; n; n = n->impl_->parent) {
    if (n == child.get()) {
      Log::print("addChild: a node cannot be added below itself");
      return;
    }
  }
  if (child->impl_->parent) {
    // Already here: only z changes. The child keeps its arrival number and gets no onExit or
    // onEnter.
    if (child->impl_->parent == this) {
      child->setZOrder(zOrder);
      return;
    }
    child->removeFromParent();
  }
  child->impl_->parent = this;
  child->impl_->z = zOrder;
  // Set before the insertion, which compares z and arrival. Among z values 0, 0, 5 a new child
  // with z 0 goes in third place.
  child->impl_->arrival = ++gArrivalCounter;
  auto& kids = impl_->children;
  kids.insert(std::upper_bound(kids.begin(), kids.end(), child, Impl::drawsBefore), child);
  // Comes after linking, so the stamp reaches the new ancestors. Entering is last, so onEnter
  // finds the node in its final place.
  child->markChanged();
  if (impl_->running) NodeTreeAccess::enter(*child);
}

void Node::addChild(const Ptr& child, int zOrder, const std::string& name) {
  if (child) child->setName(name);
  addChild(child, zOrder);
}

void Node::removeFromParent() {
  if (impl_->parent) {
    // Our own handle keeps us alive until the parent has let go, even when only the parent held us.
    auto it = std::find_if(impl_->parent->impl_->children.begin(), impl_->parent->impl_->children.end(),
                           [this](const Ptr& c) { return c.get() == this; });
    if (it == impl_->parent->impl_->children.end()) return;
    Ptr self = *it;
    impl_->parent->removeChild(self);
  }
}

void Node::removeChild(const Ptr& child) {
  if (!child || child->impl_->parent != this) return;
  // `child` may refer to the very list element erased below; the copy keeps the node alive until
  // the end.
  Ptr keep = child;
  // Runs before unlinking, so onExit handlers can still see the parent.
  if (keep->impl_->running) NodeTreeAccess::exit(*keep);
  auto& kids = impl_->children;
  // onExit handlers may have changed the tree already.
  auto it = std::find(kids.begin(), kids.end(), keep);
  if (it != kids.end()) kids.erase(it);
  // A handler may have moved the node to another parent, whose link must not be cleared.
  if (keep->impl_->parent == this) keep->impl_->parent = nullptr;
  gDirty = true;
  // The removed node no longer leads up to here, so the stamp starts at the old parent. Its
  // ownChange stays, since its own properties are the same.
  impl_->stampTree(++gChangeCounter);
}

void Node::removeAllChildren() {
  // Works on a copy because removeChild erases from the real list.
  std::vector<Ptr> kids = impl_->children;
  for (const auto& c : kids) removeChild(c);
}

Node::Ptr Node::parent() const {
  // The stored link is a plain pointer; the owning handle is recovered from the parent itself, and
  // is null if no shared pointer holds it any more.
  return impl_->parent ? impl_->parent->weak_from_this().lock() : nullptr;
}
bool Node::hasParent() const { return impl_->parent != nullptr; }
bool Node::isRunning() const { return impl_->running; }
const std::vector<Node::Ptr>& Node::children() const { return impl_->children; }
int Node::zOrder() const { return impl_->z; }

void Node::setZOrder(int z) {
  if (impl_->z == z) return;
  impl_->z = z;
  // Restores the sorted order that the search in addChild relies on.
  if (impl_->parent) impl_->parent->impl_->sortChildren();
  markChanged();
}

// Searches depth first in drawing order, each child before its own subtree, and leaves out this
// node itself. With duplicate names the first one met wins.
Node::Ptr Node::findByName(std::string_view name) const {
  for (const auto& c : impl_->children) {
    if (c->impl_->name == name) return c;
    if (auto found = c->findByName(name)) return found;
  }
  return nullptr;
}

// --- properties ---

const std::string& Node::name() const { return impl_->name; }
void Node::setName(std::string name) { impl_->name = std::move(name); }
Vec2 Node::position() const { return impl_->position; }
void Node::setPosition(Vec2 p) {
  // Setting the same value again asks for no redraw and leaves kept pictures valid.
  if (impl_->position == p) return;
  impl_->position = p;
  markChanged();
}
void Node::setPositionX(float x) { setPosition(Vec2{x, impl_->position.y}); }
void Node::setPositionY(float y) { setPosition(Vec2{impl_->position.x, y}); }
Vec2 Node::anchor() const { return impl_->anchor; }
void Node::setAnchor(Vec2 a) {
  impl_->anchor = a;
  markChanged();
}
Size Node::size() const { return impl_->size; }
void Node::setSize(Size s) {
  if (impl_->size == s) return;
  impl_->size = s;
  markChanged();
}
float Node::scaleX() const { return impl_->scaleX; }
float Node::scaleY() const { return impl_->scaleY; }
void Node::setScale(float s) { setScale(s, s); }
void Node::setScale(float sx, float sy) {
  if (impl_->scaleX == sx && impl_->scaleY == sy) return;
  impl_->scaleX = sx;
  impl_->scaleY = sy;
  markChanged();
}
bool Node::isVisible() const { return impl_->visible; }
void Node::setVisible(bool v) {
  if (impl_->visible == v) return;
  impl_->visible = v;
  markChanged();
}
float Node::opacity() const { return impl_->opacity; }
void Node::setOpacity(float o) {
  // Clamped before the comparison, so 1.5 on a fully opaque node counts as no change.
  o = std::clamp(o, 0.0f, 1.0f);
  if (impl_->opacity == o) return;
  impl_->opacity = o;
  markChanged();
}

// --- coordinates ---

Vec2 Node::convertToWorldSpace(Vec2 local) const {
  Vec2 p = local;
  for (const Node* n = this; n; n = n->impl_->parent) p = n->impl_->toParent(p);
  return p;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
  std::vector<const Node*> chain;
  // The chain is gathered from here up, then undone from the root down, the reverse order of
  // convertToWorldSpace.
  for (const Node* n = this; n; n = n->impl_->parent) chain.push_back(n);
  Vec2 p = world;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = (*it)->impl_->fromParent(p);
  return p;
}

Rect Node::boundingBoxInWorld() const {
  Vec2 a = convertToWorldSpace({0, 0});
  Vec2 b = convertToWorldSpace({impl_->size.width, impl_->size.height});
  // A negative scale swaps the corners, so they are sorted to keep width and height from going
  // negative. Two corners are enough because nodes do not rotate.
  float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
  float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

// --- clock ---

Node::TimerId Node::schedule(std::function<void(float)> fn, float interval) {
  auto t = std::make_shared<Timer>();
  t->owner = this;
  // Ids start at 1 and are unique across all nodes, not just within one.
  t->id = ++gTimerCounter;
  t->fn = std::move(fn);
  t->interval = std::max(0.0f, interval);
  impl_->timers.push_back(t);
  Scheduler::add(t);
  return t->id;
}

Node::TimerId Node::scheduleOnce(std::function<void()> fn, float delay) {
  TimerId id = schedule([fn = std::move(fn)](float) { fn(); }, delay);
  // schedule() has just appended the timer, so it is the last in the list.
  impl_->timers.back()->once = true;
  return id;
}

// An id this node does not hold is ignored. The flag is set as well as erasing the entry, because
// the Scheduler was given the same timer.
void Node::unschedule(TimerId id) {
  auto& ts = impl_->timers;
  auto it = std::find_if(ts.begin(), ts.end(), [id](const auto& t) { return t->id == id; });
  if (it == ts.end()) return;
  (*it)->cancelled = true;
  ts.erase(it);
}

void Node::unscheduleAll() {
  auto ts = std::move(impl_->timers);
  impl_->timers.clear();
  for (auto& t : ts) t->cancelled = true;
}

// --- input ---

bool Node::isTouchEnabled() const { return impl_->touchEnabled; }
void Node::setTouchEnabled(bool enabled) { impl_->touchEnabled = enabled; }
bool Node::isSwallowTouches() const { return impl_->swallow; }
void Node::setSwallowTouches(bool swallow) { impl_->swallow = swallow; }
bool Node::onTouchBegan(const Touch&) { return true; }
void Node::onTouchMoved(const Touch&) {}
void Node::onTouchEnded(const Touch&) {}
void Node::onTouchCancelled(const Touch&) {}

// The point must lie in this node's box and in that of each clipping ancestor, so the part of an
// item scrolled out of view is not hit. Visibility and touch settings are not looked at here.
bool Node::hitTest(Vec2 world) const {
  if (!boundingBoxInWorld().contains(world)) return false;
  for (const Node* n = impl_->parent; n; n = n->impl_->parent)
    if (n->clipsChildren() && !n->boundingBoxInWorld().contains(world)) return false;
  return true;
}

// --- drawing ---

void Node::draw(RenderContext&) {}
// Asks for a redraw without stamping a node, so the tree stamps do not show it;
// unattributedChange() does.
void Node::markDirty() {
  gDirty = true;
  gUnattributedChange = ++gChangeCounter;
}

void Node::markChanged() {
  gDirty = true;
  const std::uint64_t stamp = ++gChangeCounter;
  impl_->ownChange = stamp;
  impl_->stampTree(stamp);
}
void Node::onEnter() {}
void Node::onExit() {}

// --- engine-internal ---

void NodeTreeAccess::enter(Node& node) {
  if (node.impl_->running) return;
  // Set before onEnter, so children added by that handler are entered by addChild; the loop below
  // then finds them running and returns at once.
  node.impl_->running = true;
  node.onEnter();
  // A copy, because handlers may change the list. The parent check skips children that have been
  // moved away meanwhile.
  std::vector<Node::Ptr> kids = node.impl_->children;
  for (const auto& c : kids)
    if (c->impl_->parent == &node && node.impl_->running) enter(*c);
}

void NodeTreeAccess::exit(Node& node) {
  if (!node.impl_->running) return;
  std::vector<Node::Ptr> kids = node.impl_->children;
  for (const auto& c : kids) exit(*c);
  node.impl_->running = false;
  node.onExit();
  // Comes last, so timers started inside onExit are cancelled too. A node that enters again has to
  // schedule its timers anew.
  node.unscheduleAll();
}

// Reading clears the flag, so a second caller in the same frame would miss the change; isDirty()
// only looks.
bool NodeTreeAccess::takeDirty() {
  bool d = gDirty;
  gDirty = false;
  return d;
}
bool NodeTreeAccess::isDirty() { return gDirty; }
std::uint64_t NodeTreeAccess::ownChange(const Node& node) { return node.impl_->ownChange; }
std::uint64_t NodeTreeAccess::treeChange(const Node& node) { return node.impl_->treeChange; }
std::uint64_t NodeTreeAccess::unattributedChange() { return gUnattributedChange; }
std::uint64_t NodeTreeAccess::lastChange() { return gChangeCounter; }

// --- Scene ---

Scene::Scene() {
  setAnchor({0, 0});
  setSize({Screen::width(), Screen::height()});
}

void Scene::onScreenResized(float oldWidth) {
  // Half the change in width keeps the content centred: from 720 to 960 each direct child moves
  // right by 120, and deeper nodes move along with it.
  float shift = (Screen::width() - oldWidth) / 2;
  if (shift == 0) return;
  std::vector<Node::Ptr> kids = children();
  for (const auto& c : kids) c->setPositionX(c->position().x + shift);
}

}  // namespace platform
