/*
 * Loads an introduction page and wires its buttons so that a click acts only while both stage and
 * page exist.
 */
#include "app/scenes/LoginSceneSub/IntroPage.h"

#include <memory>

#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/MusicAndSound/MusicAndSound.h"
#include "app/scenes/WideBackdrop.h"
#include "config/config.h"
#include "platform/Button.h"

platform::Node::Ptr IntroPage::load(Stage& stage, int page, int zOrder) {
  auto layout = DialogFrame::open(stage, "LoginScene_" + std::to_string(page), zOrder);
  WideBackdrop::fit(*layout);
  return layout;
}

void IntroPage::onButton(const platform::Node::Ptr& page, const std::string& buttonName, Stage& stage,
                         std::function<void(Stage& stage, platform::Node& page)> action) {
  auto button = page->find<platform::Button>(buttonName);
  // A layout without this button leaves the page usable, just without that action.
  if (!button) return;
  std::weak_ptr<platform::Node> weakStage = stage.weak_from_this();
  std::weak_ptr<platform::Node> weakPage = page;
  // Weak links, because the page owns the button and the button owns this closure: a strong link
  // to the page would keep it alive in a circle.
  button->onClick([weakStage, weakPage, action = std::move(action)] {
    MusicAndSound::myPlaySound(config::SOUND.click_soft);
    auto stageNode = std::static_pointer_cast<Stage>(weakStage.lock());
    auto pageNode = weakPage.lock();
    if (stageNode && pageNode) action(*stageNode, *pageNode);
  });
}
