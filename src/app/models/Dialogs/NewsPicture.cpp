/*
 * Swaps a layout's placeholder for a picture that takes over its anchor, position and z-order.
 */
#include "app/models/Dialogs/NewsPicture.h"

#include "platform/ImageView.h"

namespace NewsPicture {

void place(const platform::Node::Ptr& panel, const platform::Node::Ptr& placeholder, const std::string& picture) {
  if (!panel || !placeholder) return;
  placeholder->hide();
  auto image = platform::ImageView::create(picture);
  image->setName(kName);
  image->setAnchor(placeholder->anchor());
  const auto parent = placeholder->parent();
  // A position counts from the node's parent, so a placeholder nested deeper goes through world
  // space to land on the same spot in the panel.
  image->setPosition(parent == panel || !parent
                         ? placeholder->position()
                         : panel->convertToNodeSpace(parent->convertToWorldSpace(placeholder->position())));
  panel->addChild(image, placeholder->zOrder());
}

}  // namespace NewsPicture
