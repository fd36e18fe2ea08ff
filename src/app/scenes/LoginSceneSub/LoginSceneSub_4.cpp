/*
 * Shows the last introduction page with two animations. Its button clears all three before the ad
 * and the QiandaoManager check, the same two calls that page 1's skip button makes.
 */
#include "app/scenes/LoginSceneSub/LoginSceneSub_4.h"

#include "app/models/AdManager/AdManager.h"
#include "app/models/Animations/Login4_Animation.h"
#include "app/models/Animations/Login4_Huoyan.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/QiandaoManager/QiandaoManager.h"
#include "app/scenes/LoginSceneSub/IntroPage.h"

void LoginSceneSub_4::show(Stage& stage) {
  Login4_Animation::play(stage);
  Login4_Huoyan::play(stage);
  // This page is added at DialogLayer3, where the earlier pages use z-order 1.
  auto page = IntroPage::load(stage, 4, GameConstant::DialogLayer3);
  IntroPage::onButton(page, "Button_jixu", stage, [](Stage& stage, platform::Node& page) {
    page.removeFromParent();
    Login4_Animation::removeAnimation();
    Login4_Huoyan::removeAnimation();
    AdManager::showFullAd();  // nothing waits for the ad
    QiandaoManager::checkQiandaoDialog(stage);
  });
}
