/*
 * Fills a node's world bounding box with one flat colour, skipping the draw at zero alpha; a new
 * colour marks the node changed.
 */
#include "platform/Panel.h"

#include "platform/RenderContext.h"

namespace platform {

Panel::Ptr Panel::create(Color fill) {
  auto p = std::make_shared<Panel>();
  p->color_ = fill;
  return p;
}

Color Panel::color() const { return color_; }

void Panel::setColor(Color c) {
  color_ = c;
  markChanged();
}

void Panel::draw(RenderContext& ctx) {
  if (color_.a == 0) return;
  ctx.fillRect(boundingBoxInWorld(), color_, 1);
}

}  // namespace platform
