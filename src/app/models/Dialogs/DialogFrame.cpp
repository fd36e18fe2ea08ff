/*
 * Turns a module name into a working dialog: open puts the layout on the stage, setLabel fills in
 * texts and wireButton attaches clicks. closer builds the action that takes the layout down and
 * then tells the owner; wireCloseButton and openMessageBox are put together from these parts. No
 * state is kept here, so each caller guards its own shown flag.
 */
#include "app/models/Dialogs/DialogFrame.h"

#include <memory>

#include "app/models/GameConstant/GameConstant.h"
#include "app/models/MusicAndSound/MusicAndSound.h"
#include "app/scenes/Stage.h"
#include "config/config.h"
#include "platform/Application.h"
#include "platform/Label.h"
#include "platform/Layout.h"

namespace DialogFrame {

std::string layoutPath(std::string_view module) {
  const std::string name(module);
  return "image/UI_json/" + name + "/" + name + ".json";
}

platform::Node::Ptr open(Stage& stage, std::string_view module, int layer) {
  auto root = platform::Layout::load(layoutPath(module));
  root->setPositionX(platform::Screen::cx() - kHalfWidth);
  stage.addChild(root, layer);
  return root;
}

// Undoes the shift made by open, which moves the root in x only, so y passes through unchanged.
// With the screen centre at x = 400 the root sits at 40, and screen x 760 becomes layout x 720.
platform::Vec2 toLayout(platform::Vec2 screenPoint) {
  return {screenPoint.x - (platform::Screen::cx() - kHalfWidth), screenPoint.y};
}

platform::Vec2 topRightCorner(float inset) {
  return toLayout({platform::Screen::right() - inset, platform::Screen::top() - inset});
}

void setLabel(const platform::Node::Ptr& root, std::string_view name, const std::string& text) {
  if (auto label = root->find<platform::Label>(name)) label->setString(text);
}

void playClick() { MusicAndSound::myPlaySound(config::SOUND.click); }

platform::Button::Ptr wireButton(const platform::Node::Ptr& root, std::string_view name, Action action) {
  auto button = root->find<platform::Button>(name);
  if (button) {
    button->onClick([action = std::move(action)] {
      playClick();
      if (action) action();
    });
  }
  return button;
}

Action closer(const platform::Node::Ptr& root, Action afterClose, const std::vector<platform::Node::Ptr>& alsoRemove) {
  // Buttons below root store this action, so a strong link back to root would form a cycle and
  // keep the layout alive. A node that is already gone fails to lock and is skipped.
  std::vector<std::weak_ptr<platform::Node>> nodes{root};
  nodes.insert(nodes.end(), alsoRemove.begin(), alsoRemove.end());
  return [nodes = std::move(nodes), afterClose = std::move(afterClose)] {
    for (const auto& weak : nodes)
      if (auto node = weak.lock()) node->removeFromParent();
    if (afterClose) afterClose();
  };
}

platform::Button::Ptr wireCloseButton(const platform::Node::Ptr& root, std::string_view name, Action afterClose,
                                      const std::vector<platform::Node::Ptr>& alsoRemove) {
  return wireButton(root, name, closer(root, std::move(afterClose), alsoRemove));
}

void openMessageBox(Stage& stage, std::string_view module, const std::string& text, Action afterClose) {
  auto root = open(stage, module, GameConstant::DialogLayer1);
  setLabel(root, "Label_error", text);
  wireCloseButton(root, "Button_queding", std::move(afterClose));
}

}  // namespace DialogFrame
