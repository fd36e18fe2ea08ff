/*
 * Builds the title screen from its layout, wires its buttons and keeps two of them near the screen
 * edges. The scene holds the layout and those two buttons weakly, because pressing start removes
 * the layout while the scene still exists. A resize after that finds nothing left to fit or place.
 */
#include "app/scenes/TitleScene.h"

#include "app/models/Animations/Biaoti_Animation.h"
#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/Dialogs/GengduoyouxiDialog.h"
#include "app/models/Dialogs/LoginSettingsDialog.h"
#include "app/models/MusicAndSound/MusicAndSound.h"
#include "app/models/ShareManager/ShareManager.h"
#include "app/scenes/WideBackdrop.h"
#include "config/config.h"
#include "platform/Application.h"
#include "platform/Device.h"

namespace {
constexpr float kEdgeInset = 50;

// Puts a button's x at a screen x, whatever its parents' offsets.
void placeAtScreenX(const std::weak_ptr<platform::Button>& weakButton, float screenX) {
  auto button = weakButton.lock();
  if (!button) return;
  auto parent = button->parent();
  // Only x is read back from the converted point, so the 0 for y is just a filler.
  button->setPositionX(parent ? parent->convertToNodeSpace({screenX, 0}).x : screenX);
}
}  // namespace

TitleScene::Ptr TitleScene::create() {
  auto scene = std::make_shared<TitleScene>();
  scene->build();
  return scene;
}

void TitleScene::build() {
  ShareManager::initShare();

  auto layout = DialogFrame::open(*this, "TitleScene", 2);
  layout_ = layout;
  WideBackdrop::fit(*layout);

  // A strong pointer in the handler would close a cycle from layout to button to handler and back,
  // keeping the layout alive.
  std::weak_ptr<platform::Node> weakLayout = layout;
  if (auto kaishi = layout->find<platform::Button>("Button_kaishi")) {
    kaishi->onClick([weakLayout] {
      MusicAndSound::myPlaySound(config::SOUND.click_soft);
      // Held until the handler ends: the button lives inside the layout it removes.
      if (auto title = weakLayout.lock()) title->removeFromParent();
      Biaoti_Animation::removeAnimation();
      if (auto* app = platform::Application::instance()) app->enterScene("LoginScene", {}, "crossFade", 0.1f);
    });
  }
  shezhi_ = layout->find<platform::Button>("Button_shezhi");
  if (auto shezhi = shezhi_.lock()) {
    shezhi->onClick([this] {
      MusicAndSound::myPlaySound(config::SOUND.click_soft);
      LoginSettingsDialog::show(*this);
    });
  }
  gengduo_ = layout->find<platform::Button>("Button_gengduo");
  if (auto gengduo = gengduo_.lock()) {
    gengduo->onClick([this] {
      MusicAndSound::myPlaySound(config::SOUND.click_soft);
      GengduoyouxiDialog::show(*this);
    });
  }
  // Comes after both lookups, since it works on the weak pointers they fill.
  placeEdgeButtons();

  if (platform::Device::platformName() == "android") {
    if (auto gengduo = gengduo_.lock()) gengduo->hide();
  }

  Biaoti_Animation::play(*this);
}

void TitleScene::placeEdgeButtons() {
  // With the right edge at 720 the button's x lands at 670 on screen.
  placeAtScreenX(shezhi_, platform::Screen::right() - kEdgeInset);
  placeAtScreenX(gengduo_, platform::Screen::left() + kEdgeInset);
}

void TitleScene::onEnterScene() { MusicAndSound::myPlayMusic(config::MUSIC.login_sad); }

void TitleScene::onScreenResized(float oldWidth) {
  // The order matters: the edge buttons' x is converted through their parents, so the layout must
  // have its new position before they are placed.
  Stage::onScreenResized(oldWidth);  // keeps the layout and the animation centred
  if (auto layout = layout_.lock()) WideBackdrop::fit(*layout);
  placeEdgeButtons();
}
