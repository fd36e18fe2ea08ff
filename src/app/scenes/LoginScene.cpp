/*
 * Runs page 1 of the introduction and keeps the whole scene fitted to the screen. The continue
 * button leads to page 2 on this same scene, while the skip button goes straight to the check that
 * also ends page 4. Both take page 1 and its two animations away.
 */
#include "app/scenes/LoginScene.h"

#include "app/models/AdManager/AdManager.h"
#include "app/models/Animations/Login1_Animation.h"
#include "app/models/Animations/Login1_TanqiAni.h"
#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/MusicAndSound/MusicAndSound.h"
#include "app/models/QiandaoManager/QiandaoManager.h"
#include "app/scenes/LoginSceneSub/IntroPage.h"
#include "app/scenes/LoginSceneSub/LoginSceneSub_2.h"
#include "app/scenes/WideBackdrop.h"
#include "config/config.h"
#include "platform/Application.h"

namespace {
// Where the skip button's centre sits, measured in from the top-right corner of the screen.
constexpr platform::Vec2 kSkipInset{70, 55};

void removePage1Animations() {
  Login1_Animation::removeAnimation();
  Login1_TanqiAni::removeAnimation();
}
}  // namespace

// The weak link to a scene is empty inside its constructor, so buttons wired there would never
// find their stage; build therefore runs after make_shared.
LoginScene::Ptr LoginScene::create() {
  auto scene = std::make_shared<LoginScene>();
  scene->build();
  return scene;
}

void LoginScene::build() {
  AdManager::prepareFullAd();

  Login1_Animation::play(*this);
  auto page = IntroPage::load(*this, 1, 1);

  IntroPage::onButton(page, "Button_jixu", *this, [](Stage& stage, platform::Node& page) {
    MusicAndSound::myPlaySound(config::SOUND.dalei);
    LoginSceneSub_2::show(stage);
    page.removeFromParent();
    removePage1Animations();
  });
  IntroPage::onButton(page, "Button_tiaoguo", *this, [](Stage& stage, platform::Node& page) {
    AdManager::showFullAd();  // nothing waits for the ad
    QiandaoManager::checkQiandaoDialog(stage);
    removePage1Animations();
    page.removeFromParent();
  });

  tiaoguo_ = page->find<platform::Button>("Button_tiaoguo");
  placeSkipButton();

  showLogin1_Anim(*page);
}

void LoginScene::placeSkipButton() {
  // The link is weak because page 1 goes away while the scene lives on; later resizes then skip
  // the button.
  if (auto tiaoguo = tiaoguo_.lock())
    tiaoguo->setPosition(DialogFrame::toLayout(
        {platform::Screen::right() - kSkipInset.x, platform::Screen::top() - kSkipInset.y}));
}

void LoginScene::onScreenResized(float oldWidth) {
  Stage::onScreenResized(oldWidth);  // keeps the pages and the animations centred
  for (const auto& page : children()) WideBackdrop::fit(*page);
  placeSkipButton();
}

void LoginScene::showLogin1_Anim(const platform::Node& page) {
  auto marker = page.findByName("AniPos");
  const platform::Vec2 at = marker ? marker->position() : platform::Vec2{};
  // Turns the marker's layout x into a screen x: the layout's middle, kHalfWidth, lands on the
  // screen centre cx. Without a marker the position is the layout's left edge at height 0.
  Login1_TanqiAni::play(*this, at.x + platform::Screen::cx() - DialogFrame::kHalfWidth, at.y);
}

void LoginScene::onEnterScene() { MusicAndSound::myPlayMusic(config::MUSIC.login_sad); }
