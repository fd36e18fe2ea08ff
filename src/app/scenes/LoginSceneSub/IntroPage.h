// What the four introduction pages share: their layout files and their buttons' soft click.
#pragma once
#include <functional>
#include <string>

#include "app/scenes/Stage.h"
#include "platform/Node.h"

class IntroPage {
 public:
  // Loads "LoginScene_<page>.json", centres it like every layout and adds it to the stage, with
  // its background's side parts shown as far as the screen is wide (WideBackdrop).
  static platform::Node::Ptr load(Stage& stage, int page, int zOrder);
  // Wires a button of the page: the soft click, then `action` with the stage and the page, as
  // long as both still exist. The page is held for the whole action, so it may remove itself.
  static void onButton(const platform::Node::Ptr& page, const std::string& buttonName, Stage& stage,
                       std::function<void(Stage& stage, platform::Node& page)> action);
};
