// A plain rectangle filled with one colour (the "Panel" widget of layouts). With touches enabled
// it swallows the touches aimed at what lies beneath it.
#pragma once
#include <memory>

#include "platform/Node.h"

namespace platform {

class Panel : public Node {
 public:
  using Ptr = std::shared_ptr<Panel>;
  static Ptr create(Color fill = {0, 0, 0, 0});
  Color color() const;
  void setColor(Color c);
  void draw(RenderContext& ctx) override;

 private:
  Color color_{0, 0, 0, 0};
};

}  // namespace platform
