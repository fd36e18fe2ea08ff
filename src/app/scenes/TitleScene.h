// The title screen: start, settings and more games, over the title animation.
#pragma once
#include <memory>

#include "app/scenes/Stage.h"
#include "platform/Button.h"

class TitleScene : public Stage {
 public:
  using Ptr = std::shared_ptr<TitleScene>;
  // Builds the whole screen (the buttons keep weak links to the scene, so it is built after
  // the scene is owned).
  static Ptr create();

  void onEnterScene() override;  // plays the title music
  void onScreenResized(float oldWidth) override;

 private:
  void build();
  // The settings and more-games buttons sit 50 units inside the right and left screen edges.
  void placeEdgeButtons();

  std::weak_ptr<platform::Node> layout_;
  std::weak_ptr<platform::Button> shezhi_;
  std::weak_ptr<platform::Button> gengduo_;
};
