/*
 * Draws one picture stretched over the node's bounding box. Loading a path stores it, marks the
 * node changed and calls sizeToPicture(); an empty path draws nothing.
 */
#include "platform/ImageView.h"

#include "TextureCache.h"
#include "platform/RenderContext.h"

namespace platform {

ImageView::Ptr ImageView::create(const std::string& path) {
  auto v = std::make_shared<ImageView>();
  if (!path.empty()) v->loadTexture(path);
  return v;
}

void ImageView::loadTexture(const std::string& path) {
  path_ = path;
  markChanged();
  sizeToPicture(*this, path);
}

const std::string& ImageView::texturePath() const { return path_; }

void ImageView::draw(RenderContext& ctx) {
  if (path_.empty()) return;
  ctx.drawImage(path_, boundingBoxInWorld(), 1);
}

}  // namespace platform
