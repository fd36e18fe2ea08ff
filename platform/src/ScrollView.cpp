/*
 * Shows a part of a larger inner container and moves it by dragging. setScrollOffset alone clamps
 * the offset and places the container, so the setters and the touch moves go through it. A touch
 * is first just tracked; past the threshold it becomes a drag, and each further move shifts the
 * offset by the finger's step.
 */
#include "platform/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "NodeUtil.h"
#include "TouchDispatcher.h"
#include "platform/Touch.h"

namespace platform {
namespace {
// How far a finger moves before a tap becomes a drag.
constexpr float kDragThreshold = 8;
}  // namespace

struct ScrollView::State {
  Node::Ptr container = Node::create();
  Size inner;
  ScrollDirection direction = ScrollDirection::Vertical;
  Vec2 offset;
  bool tracking = false;
  bool dragging = false;
  Vec2 start, last;  // local points
};

ScrollView::ScrollView() : state_(std::make_shared<State>()) {
  setTouchEnabled(true);
  state_->container->setAnchor({0, 0});
  addChild(state_->container);
}

ScrollView::Ptr ScrollView::create() { return std::make_shared<ScrollView>(); }

Node::Ptr ScrollView::container() const { return state_->container; }
void ScrollView::addContent(const Node::Ptr& child, int zOrder) { state_->container->addChild(child, zOrder); }
Size ScrollView::innerSize() const { return state_->inner; }

void ScrollView::setInnerSize(Size s) {
  state_->inner = s;
  state_->container->setSize(s);
  // A smaller inner size may leave the old offset out of range.
  setScrollOffset(state_->offset);
}

ScrollDirection ScrollView::direction() const { return state_->direction; }
void ScrollView::setDirection(ScrollDirection d) {
  state_->direction = d;
  setScrollOffset(state_->offset);
}

Vec2 ScrollView::scrollOffset() const { return state_->offset; }

void ScrollView::setScrollOffset(Vec2 offset) {
  State& st = *state_;
  Size view = size();
  // The range is what sticks out of the view: inner height 500 in a view of 200 allows offsets 0
  // to 300, which place the container at y -300 to 0. Content that fits gets 0 and cannot scroll.
  float maxX = std::max(0.0f, st.inner.width - view.width);
  float maxY = std::max(0.0f, st.inner.height - view.height);
  bool horizontal = st.direction != ScrollDirection::Vertical;
  bool vertical = st.direction != ScrollDirection::Horizontal;
  st.offset.x = horizontal ? std::clamp(offset.x, 0.0f, maxX) : 0;
  st.offset.y = vertical ? std::clamp(offset.y, 0.0f, maxY) : 0;
  // Offset (0,0) shows the top-left corner of the inner container.
  st.container->setPosition(-st.offset.x, view.height - st.inner.height + st.offset.y);
}

bool ScrollView::onTouchBegan(const Touch& t) {
  if (!isShownOnScreen(*this)) return false;
  setScrollOffset(state_->offset);  // the view may have been resized since
  state_->tracking = true;
  state_->dragging = false;
  state_->start = state_->last = convertToNodeSpace(t.location);
  return true;
}

void ScrollView::onTouchMoved(const Touch& t) {
  State& st = *state_;
  if (!st.tracking) return;
  Vec2 p = convertToNodeSpace(t.location);
  if (!st.dragging) {
    Vec2 moved = p - st.start;
    // Movement across the scroll direction does not count, so a sideways finger never starts a
    // drag in a vertical view.
    float along = st.direction == ScrollDirection::Vertical     ? std::fabs(moved.y)
                  : st.direction == ScrollDirection::Horizontal ? std::fabs(moved.x)
                                                                : std::hypot(moved.x, moved.y);
    if (along <= kDragThreshold) return;
    st.dragging = true;
    // The first step counts from where the touch began, so a finger 10 units away scrolls by 10 at
    // once.
    st.last = st.start;
    TouchDispatcher::cancelOthers(t.id, this);
  }
  // Both points are in the view's own space, which stays put while the container moves. With y
  // pointing up, a finger going up by 5 raises the offset by 5 and uncovers lower content.
  Vec2 d = p - st.last;
  st.last = p;
  // The content follows the finger.
  setScrollOffset({st.offset.x - d.x, st.offset.y + d.y});
}

void ScrollView::onTouchEnded(const Touch&) {
  state_->tracking = false;
  state_->dragging = false;
}

void ScrollView::onTouchCancelled(const Touch& t) { onTouchEnded(t); }

}  // namespace platform
