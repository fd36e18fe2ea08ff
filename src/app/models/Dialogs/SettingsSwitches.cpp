#include "app/models/Dialogs/SettingsSwitches.h"

#include <string>

#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/GameDataRW/GameDataRW.h"
#include "app/models/MusicAndSound/MusicAndSound.h"

namespace {

constexpr const char* kFolder = "image/MainScene/SettingsDialog/";

void showState(const std::weak_ptr<platform::Button>& weak, const char* stem, bool on) {
  auto button = weak.lock();
  if (!button) return;
  const std::string picture = std::string(kFolder) + stem + (on ? ".png" : "_dis.png");
  button->loadTextureNormal(picture);
  button->loadTexturePressed(picture);
}

}  // namespace

void SettingsSwitches::wire(const platform::Node::Ptr& root, std::string_view music) {
  // The click comes first in both handlers: with sound just turned off the press still clicks,
  // with sound just turned on it stays silent (the click saw the old flag).
  yinyue_ = DialogFrame::wireButton(root, "Button_guanbi_yinyue", [this, music = std::string(music)] {
    MusicAndSound::changeMusicState();
    MusicAndSound::setMusicOn(music);
    GameDataRW::writeMusicAndSound();
    update();
  });
  shengyin_ = DialogFrame::wireButton(root, "Button_guanbi_shengyin", [this] {
    MusicAndSound::changeSoundState();
    GameDataRW::writeMusicAndSound();
    update();
  });
}

void SettingsSwitches::update() const {
  showState(yinyue_, "yinyue_B", MusicAndSound::isMusicOn());
  showState(shengyin_, "yinxiao_B", MusicAndSound::isSoundOn());
}
