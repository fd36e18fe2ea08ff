// The introduction: four illustrated pages on one scene. Page 1 is built with the scene; pages
// 2 to 4 are added to it by LoginSceneSub_2, _3 and _4.
#pragma once
#include <memory>

#include "app/scenes/Stage.h"
#include "platform/Button.h"

class LoginScene : public Stage {
 public:
  using Ptr = std::shared_ptr<LoginScene>;
  // Builds page 1 (the buttons keep weak links to the scene, so it is built once owned).
  static Ptr create();

  // Plays Login1_TanqiAni on the scene over the marker "AniPos" of page 1's layout.
  void showLogin1_Anim(const platform::Node& page);
  void onEnterScene() override;  // plays the introduction music
  void onScreenResized(float oldWidth) override;

 private:
  void build();
  // Page 1's skip button stays in the top-right corner of the screen on any width.
  void placeSkipButton();

  std::weak_ptr<platform::Button> tiaoguo_;
};
