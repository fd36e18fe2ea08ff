/*
 * Starts page 2's animation and then its layout. The continue button puts up page 3 first and only
 * then removes page 2 and its animation.
 */
#include "app/scenes/LoginSceneSub/LoginSceneSub_2.h"

#include "app/models/Animations/Login2_Animation.h"
#include "app/scenes/LoginSceneSub/IntroPage.h"
#include "app/scenes/LoginSceneSub/LoginSceneSub_3.h"

void LoginSceneSub_2::show(Stage& stage) {
  Login2_Animation::play(stage);
  auto page = IntroPage::load(stage, 2, 1);
  IntroPage::onButton(page, "Button_jixu", stage, [](Stage& stage, platform::Node& page) {
    LoginSceneSub_3::show(stage);
    page.removeFromParent();
    Login2_Animation::removeAnimation();
  });
}
