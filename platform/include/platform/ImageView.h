// A picture from a PNG file, drawn stretched to the node's size.
#pragma once
#include <memory>
#include <string>

#include "platform/Node.h"

namespace platform {

class ImageView : public Node {
 public:
  using Ptr = std::shared_ptr<ImageView>;
  // `path` is relative to the resource search paths; an empty path draws nothing.
  static Ptr create(const std::string& path = "");
  // Changes the picture. Keeps the node size when one was set; otherwise takes the picture's
  // own size (decoded on demand). A missing file is logged and draws nothing.
  void loadTexture(const std::string& path);
  const std::string& texturePath() const;
  void draw(RenderContext& ctx) override;

 private:
  std::string path_;
};

}  // namespace platform
