// The music and sound switches that both settings dialogs carry: wired once per opening, they flip
// and save the player's two switches and show each one's state on its button.
#pragma once
#include <memory>
#include <string_view>

#include "platform/Button.h"
#include "platform/Node.h"

class SettingsSwitches {
 public:
  // Wires "Button_guanbi_yinyue" and "Button_guanbi_shengyin" below root. The music switch hands
  // `music` to MusicAndSound::setMusicOn, so a track that never played starts as the screen's own.
  void wire(const platform::Node::Ptr& root, std::string_view music);
  // Each switch's picture (normal and pressed) from the current flag.
  void update() const;

 private:
  std::weak_ptr<platform::Button> yinyue_;
  std::weak_ptr<platform::Button> shengyin_;
};
