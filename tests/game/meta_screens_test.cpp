// The settings, achievements, review request and more-games dialogs meet the screen standard at
// the narrowest, the design and the widest window.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/models/Chengjiu/Chengjiu_meizi.h"
#include "app/models/Dialogs/ChengjiuDialog.h"
#include "app/models/Dialogs/GengduoyouxiDialog.h"
#include "app/models/Dialogs/LoginSettingsDialog.h"
#include "app/models/Dialogs/QingqiuhaopingDialog.h"
#include "app/models/Dialogs/SettingsDialog.h"
#include "app/models/Mingci/Mingci.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "support/AppHarness.h"
#include "support/RecordingStage.h"
#include "support/ScreenStandard.h"

namespace {

// One row is one state of a dialog to measure. The name labels failures, and the taps run in order
// once the dialog is open.
struct Screen {
  const char* name;
  std::function<void(Stage&)> open;
  std::vector<const char*> taps;  // after opening, to reach the part to check
};

// The achievements take four rows because each tab is a layout of its own. Houses need no tap,
// being the tab the dialog opens on.
const std::vector<Screen> kScreens = {
    {"LoginSettingsDialog", [](Stage& s) { LoginSettingsDialog::show(s); }, {}},
    {"LoginSettingsDialog, both off", [](Stage& s) { LoginSettingsDialog::show(s); },
     {"Button_guanbi_yinyue", "Button_guanbi_shengyin"}},
    {"SettingsDialog", [](Stage& s) { SettingsDialog::show(s); }, {}},
    {"ChengjiuDialog houses", [](Stage& s) { ChengjiuDialog::show(s); }, {}},
    {"ChengjiuDialog cars", [](Stage& s) { ChengjiuDialog::show(s); }, {"Button_chezi"}},
    {"ChengjiuDialog dates", [](Stage& s) { ChengjiuDialog::show(s); }, {"Button_meizi"}},
    {"ChengjiuDialog wealth", [](Stage& s) { ChengjiuDialog::show(s); }, {"Button_caifubang"}},
    {"QingqiuhaopingDialog", [](Stage& s) { QingqiuhaopingDialog::show(s); }, {}},
    {"GengduoyouxiDialog", [](Stage& s) { GengduoyouxiDialog::show(s); }, {}},
};

TEST(MetaScreens, EveryDialogFitsFrom540To1707UnitsWide) {
  platform::Audio::setBackend(std::make_shared<platform::RecordingAudioBackend>());
  platform::Device::setPlatformName("ios");  // the review request shows only there
  // Long numbers where the game shows numbers: the widest rank number and achievement count.
  Mingci::set(1'000'000'000);
  // Six digits in all ten tiers stretch the count labels of the dates tab.
  for (int tier = 1; tier <= 10; ++tier) Chengjiu_meizi::setIndex_Value(tier, 999'999);
  for (const Screen& screen : kScreens) {
    // At a height of 960, 540 is a 9:16 window, 720 is 3:4 and 1707 is 16:9 rounded up (1706.67).
    for (int width : {540, 720, 1707}) {
      SCOPED_TRACE(std::string(screen.name) + " at " + std::to_string(width));
      // No dialog is closed in this loop; its harness simply goes away at the end of the round.
      // The shown flags are static and would stay set, so they are lowered by hand before the next
      // dialog opens.
      LoginSettingsDialog::setDialogNotShown();
      SettingsDialog::setDialogNotShown();
      ChengjiuDialog::setDialogNotShown();
      QingqiuhaopingDialog::setDialogNotShown();
      GengduoyouxiDialog::setDialogNotShown();
      test_support::AppHarness h(width, 960);
      auto stage = std::make_shared<test_support::RecordingStage>();
      // The stage has to be running before a dialog opens on it, since the taps go through the
      // harness to the running scene.
      h.run(stage);
      screen.open(*stage);
      for (const char* tap : screen.taps) ASSERT_TRUE(h.tap(tap));
      // Some time passes before measuring, so the check sees the dialog after its taps have taken
      // effect.
      h.advance(0.1f);
      test_support::expectScreenStandard(h, screen.name, {.alsoInside = {"Image_bg"}, .background = false});
    }
  }
  // The platform name outlives this test, so it is put back for those that follow in the same
  // process.
  platform::Device::setPlatformName("");
}

}  // namespace
