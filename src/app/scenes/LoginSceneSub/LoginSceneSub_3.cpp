/*
 * Starts page 3's animation and then its layout. The continue button puts up page 4 first and only
 * then removes page 3 and its animation.
 */
#include "app/scenes/LoginSceneSub/LoginSceneSub_3.h"

#include "app/models/Animations/Login3_Animation.h"
#include "app/scenes/LoginSceneSub/IntroPage.h"
#include "app/scenes/LoginSceneSub/LoginSceneSub_4.h"

void LoginSceneSub_3::show(Stage& stage) {
  Login3_Animation::play(stage);
  auto page = IntroPage::load(stage, 3, 1);
  IntroPage::onButton(page, "Button_jixu", stage, [](Stage& stage, platform::Node& page) {
    LoginSceneSub_4::show(stage);
    page.removeFromParent();
    Login3_Animation::removeAnimation();
  });
}
