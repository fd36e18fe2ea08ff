#include "app/models/Dialogs/SettingsDialog.h"

#include <functional>
#include <memory>

#include "app/models/Dialogs/ChengjiuDialog.h"
#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/Dialogs/GengduoyouxiDialog.h"
#include "app/models/Dialogs/JieShuDialog.h"
#include "app/models/Dialogs/SettingsSwitches.h"
#include "app/models/Dialogs/StartDialog.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/TeachState/TeachState.h"
#include "app/scenes/MainSceneSub/TeachScenes/TeachScene.h"
#include "app/scenes/Stage.h"
#include "config/config.h"

namespace {

bool isShown_ = false;
SettingsSwitches switches_;

using StageAction = std::function<void(Stage&)>;

// The buttons that change the run: end, restart, tutorial.
constexpr const char* kRunButtons[] = {"Button_jieshu_youxi", "Button_chongxin_kaishi", "Button_youxi_jiaocheng"};

// The button's action on the stage the settings were opened on, while that stage still lives.
DialogFrame::Action onStage(const std::weak_ptr<Stage>& weakStage, StageAction action) {
  return [weakStage, action = std::move(action)] {
    if (auto stage = weakStage.lock()) action(*stage);
  };
}

}  // namespace

bool SettingsDialog::isDialogShown() { return isShown_; }
void SettingsDialog::setDialogShown() { isShown_ = true; }
void SettingsDialog::setDialogNotShown() { isShown_ = false; }

void SettingsDialog::show(Stage& stage, const std::string& /*text*/) {
  if (isShown_) return;
  auto root = DialogFrame::open(stage, "SettingsDialog", GameConstant::DialogLayer1);
  setDialogShown();
  const std::weak_ptr<Stage> weakStage = std::static_pointer_cast<Stage>(stage.shared_from_this());
  const DialogFrame::Action close = DialogFrame::closer(root, setDialogNotShown);

  DialogFrame::wireButton(root, "Button_guanbi", close);
  // The buttons that lead on close the settings first, so their target shows alone.
  auto closeThen = [&](StageAction target) {
    return [close, then = onStage(weakStage, std::move(target))] {
      close();
      then();
    };
  };
  DialogFrame::wireButton(root, "Button_jieshu_youxi", closeThen([](Stage& s) { JieShuDialog::show(s); }));
  DialogFrame::wireButton(root, "Button_chongxin_kaishi", closeThen([](Stage& s) { StartDialog::show(s); }));
  // During a run the tutorial puts the start button back and disables the work buttons, so the
  // run is not continued.
  DialogFrame::wireButton(root, "Button_youxi_jiaocheng", closeThen([](Stage& s) { TeachScene::show(s); }));
  DialogFrame::wireButton(root, "Button_dulvar_jilu", closeThen([](Stage& s) { ChengjiuDialog::show(s); }));
  // The list of other games opens above the settings, which stay open beneath it.
  DialogFrame::wireButton(root, "Button_gengduo_youxi",
                          onStage(weakStage, [](Stage& s) { GengduoyouxiDialog::show(s); }));

  // The tutorial's run is scripted: ending it, restarting it or starting the tutorial over it
  // would leave a step waiting for something that can no longer happen.
  if (TeachState::get()) {
    for (auto name : kRunButtons)
      if (auto button = root->find<platform::Button>(name)) button->setEnabled(false);
  }

  switches_.wire(root, config::MUSIC.loginMusic);
  updateSoundMusciButtons();
}

void SettingsDialog::updateSoundMusciButtons() { switches_.update(); }
