// A clipped window onto a larger inner container; dragging scrolls it.
// Children added with addContent() live in the inner container. A drag that moves further than a
// few units becomes a scroll and cancels the touch of the child it began on; a short tap passes
// on to the child (buttons inside still click).
#pragma once
#include <memory>

#include "platform/Node.h"

namespace platform {

enum class ScrollDirection { Vertical, Horizontal, Both };

class ScrollView : public Node {
 public:
  using Ptr = std::shared_ptr<ScrollView>;
  static Ptr create();
  ScrollView();  // prefer create(); takes touches
  Node::Ptr container() const;  // the inner node that moves
  void addContent(const Node::Ptr& child, int zOrder = 0);
  Size innerSize() const;
  void setInnerSize(Size s);
  ScrollDirection direction() const;
  void setDirection(ScrollDirection d);
  // Offset of the inner container (0,0 = scrolled to the top-left); clamped to the range.
  Vec2 scrollOffset() const;
  void setScrollOffset(Vec2 offset);

  bool clipsChildren() const override { return true; }
  bool onTouchBegan(const Touch& t) override;
  void onTouchMoved(const Touch& t) override;
  void onTouchEnded(const Touch& t) override;
  void onTouchCancelled(const Touch& t) override;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace platform
