// The node tree: every visible thing of a screen is a Node below a Scene.
//
// Children are ordered by z-order, then by insertion (a later child at the same z lies above).
// Nodes are shared_ptr-owned by their parent; the parent link is weak, so a handle kept by a
// game module never dangles: ask hasParent() / isRunning() before trusting it on screen.
// Callbacks stored in a node must capture weak links to nodes, never strong ones.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

class RenderContext;
struct Touch;

class Node : public std::enable_shared_from_this<Node> {
 public:
  using Ptr = std::shared_ptr<Node>;
  static Ptr create();
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- tree ---
  void addChild(const Ptr& child, int zOrder = 0);
  void addChild(const Ptr& child, int zOrder, const std::string& name);
  // Removes this node from its parent; schedules of the subtree stop. Safe without a parent.
  void removeFromParent();
  void removeChild(const Ptr& child);
  void removeAllChildren();
  Ptr parent() const;
  bool hasParent() const;
  // True while the node is attached (through its ancestors) to the running scene.
  bool isRunning() const;
  const std::vector<Ptr>& children() const;  // sorted: z-order, then insertion
  int zOrder() const;
  void setZOrder(int z);

  // Depth-first search of the whole subtree below this node (not the node itself).
  Ptr findByName(std::string_view name) const;
  template <class T>
  std::shared_ptr<T> find(std::string_view name) const {
    return std::dynamic_pointer_cast<T>(findByName(name));
  }

  // --- properties ---
  const std::string& name() const;
  void setName(std::string name);
  Vec2 position() const;
  void setPosition(Vec2 p);
  void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
  void setPositionX(float x);
  void setPositionY(float y);
  Vec2 anchor() const;  // (0,0) bottom-left .. (1,1) top-right; default (0.5, 0.5)
  void setAnchor(Vec2 a);
  Size size() const;  // content size in local units
  void setSize(Size s);
  float scaleX() const;
  float scaleY() const;
  void setScale(float s);
  void setScale(float sx, float sy);
  bool isVisible() const;
  void setVisible(bool v);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  float opacity() const;  // 0..1, multiplies into the children
  void setOpacity(float o);

  // --- coordinates ---
  Vec2 convertToWorldSpace(Vec2 local) const;  // local (origin at bottom-left of the content) -> scene
  Vec2 convertToNodeSpace(Vec2 world) const;
  Rect boundingBoxInWorld() const;

  // --- clock: run only while the node is running; stop when it leaves the scene or dies ---
  using TimerId = int;
  // Calls fn(dt) every `interval` seconds (0 = every frame).
  TimerId schedule(std::function<void(float)> fn, float interval);
  void unschedule(TimerId id);
  void unscheduleAll();
  // Calls fn once after `delay` seconds.
  TimerId scheduleOnce(std::function<void()> fn, float delay);

  // --- input ---
  // A node that takes touches is hit-tested against its bounding box (see Button, Widget).
  bool isTouchEnabled() const;
  void setTouchEnabled(bool enabled);
  // When true (the default), a touch that this node takes is not passed to nodes below it.
  bool isSwallowTouches() const;
  void setSwallowTouches(bool swallow);
  // Touch handlers; return true from onTouchBegan to claim the touch. The default claims it, so a
  // plain node with touches enabled blocks what lies beneath. A claimed touch's moves and end go
  // to the claimer; one that leaves the scene meanwhile gets onTouchCancelled instead.
  virtual bool onTouchBegan(const Touch& t);
  virtual void onTouchMoved(const Touch& t);
  virtual void onTouchEnded(const Touch& t);
  virtual void onTouchCancelled(const Touch& t);
  // Whether the world point lies inside this node's box and every clipping ancestor.
  virtual bool hitTest(Vec2 world) const;

  // --- drawing ---
  // Draws this node's own content; the tree walk draws the children.
  virtual void draw(RenderContext& ctx);
  // Whether the node clips its children to its box (ScrollView).
  virtual bool clipsChildren() const { return false; }
  // Marks the screen dirty so the next frame is drawn (all of it: nothing says what changed).
  static void markDirty();
  // Marks this node changed: the next frame is drawn, and a kept picture of a subtree holding
  // this node is drawn afresh.
  void markChanged();

 protected:
  virtual void onEnter();  // attached to the running scene
  virtual void onExit();   // detached from it

 private:
  friend class Application;
  friend class NodeTreeAccess;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A screen: the root of a node tree that the Application runs. Game scenes derive from it.
class Scene : public Node {
 public:
  using Ptr = std::shared_ptr<Scene>;
  Scene();
  // Called when the scene becomes the running one (after a transition starts) and when it leaves.
  virtual void onEnterScene() {}
  virtual void onExitScene() {}
  // The window was resized and the visible width changed from oldWidth to Screen::width().
  // The default shifts every direct child by the change of the screen centre, which keeps
  // centred layouts centred; scenes with edge-placed controls move those as well.
  virtual void onScreenResized(float oldWidth);
};

}  // namespace platform
