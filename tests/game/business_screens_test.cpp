// The business dialogs at both ends of the window range and at the design width, opened at that
// width and also reached by resizing after they opened, with the largest numbers and the longest
// names a player can meet.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/models/Dialogs/YewuDialogs/HoldCountDialog.h"
#include "app/models/Dialogs/YewuDialogs/KucunDialog.h"
#include "app/models/Dialogs/YewuDialogs/LicaiDialog.h"
#include "app/models/Dialogs/YewuDialogs/MaifangDialog.h"
#include "app/models/Dialogs/YewuDialogs/PaomeiDialog.h"
#include "app/models/Dialogs/YewuDialogs/QuedingDialog.h"
#include "app/models/Dialogs/YewuDialogs/QuedingxiaofeiDialog.h"
#include "app/models/Dialogs/YewuDialogs/StaticPageDialogs.h"
#include "app/models/Dialogs/YewuDialogs/XuancheDialog.h"
#include "app/models/Dialogs/YewuDialogs/YuleDialog.h"
#include "app/models/GameGoal/GameGoal.h"
#include "app/models/PlayerMoney/PlayerCunkuanType.h"
#include "app/models/PlayerMoney/PlayerMoney.h"
#include "app/models/TierInfo/CheziInfo.h"
#include "app/models/TierInfo/MeiziInfo.h"
#include "app/models/WarehouseBgData/Warehouse_kefang_cnt.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_dulvar.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_tuhao.h"
#include "app/models/Yimai/CheziYimai.h"
#include "app/models/Yimai/FangziYimai.h"
#include "app/models/Yimai/MeiziYimai.h"
#include "app/models/Yule_playedData/Yule_playedData.h"
#include "platform/Audio.h"
#include "platform/EditBox.h"
#include "support/AppHarness.h"
#include "support/RecordingStage.h"
#include "support/ScreenStandard.h"

namespace {

using test_support::AppHarness;

// Every tier bought before, this run's goals reached, and more money than any run makes.
void richestPlayer() {
  // Tiers count from 1 in all three sets.
  for (int tier = 1; tier <= 10; ++tier) {
    FangziYimai::set_I_true(tier);
    CheziYimai::set_I_true(tier);
    MeiziYimai::set_I_true(tier);
  }
  GameGoal::setFangzi_GoalReached(10);
  GameGoal::setChezi_GoalReached(10);
  GameGoal::setMeizi_GoalReached(10);
  // Thirteen digits make the money labels very long, yet the number is still small enough for a
  // double to hold exactly.
  PlayerMoney::setPlayerMoney(9'999'999'999'999);
}

// The most holds a save file can give.
void mostHolds() {
  Warehouse_Ewai_dulvar::set_dulvar_huocang(100);
  Warehouse_Ewai_tuhao::set_tuhao_huocang(1'000'000'000);
  Warehouse_kefang_cnt::initCnt();
}

// Fills every entry box that is a direct child of the stage, going through the editing calls as
// typing would. It must run after the dialog is shown, because the box does not exist earlier.
void typeLargest(Stage& stage) {
  for (const auto& child : stage.children())
    if (auto box = std::dynamic_pointer_cast<platform::EditBox>(child)) {
      box->beginEditing();
      box->insertText(std::string(40, '9'));
    }
}

// A name, which also becomes part of the test name, and the steps that prepare the state and open
// the dialog.
struct DialogCase {
  const char* name;
  std::function<void(Stage&)> show;
};

// State is set before each show call, so the dialog already opens with the extreme values. The
// dialogs are only displayed and measured; no button in them is tapped.
const DialogCase kDialogs[] = {
    {"MaifangDialog", [](Stage& s) { richestPlayer(); MaifangDialog::show(s); MaifangDialog::setChooseMarkShow_I(1); }},
    {"XuancheDialog", [](Stage& s) { richestPlayer(); XuancheDialog::show(s); }},
    {"PaomeiDialog", [](Stage& s) { richestPlayer(); PaomeiDialog::show(s); }},
    {"QuedingDialogCar",
     [](Stage& s) { QuedingDialog::show(s, "chezi", 10, nullptr, CheziInfo::getChezi_I_name(10), nullptr, nullptr); }},
    {"QuedingDialogDate",
     [](Stage& s) { QuedingDialog::show(s, "meizi", 10, nullptr, MeiziInfo::getMeizi_I_name(10), nullptr, nullptr); }},
    {"YuleDialog",
     [](Stage& s) {
       // Marks all nine activities as played. They count from 1 here, whereas ACTIVITIES counts
       // from 0, so entry 8 below belongs to activity 9.
       for (int i = 1; i <= 9; ++i) Yule_playedData::set_played(i);
       YuleDialog::show(s);
     }},
    {"QuedingxiaofeiDialog",
     [](Stage& s) { QuedingxiaofeiDialog::show(s, YuleDialog::ACTIVITIES[8].confirmation, nullptr, 9); }},
    {"KucunDialog", [](Stage& s) { mostHolds(); KucunDialog::show(s); }},
    {"KucunHelpDialog", [](Stage& s) { KucunHelpDialog::show(s); }},
    {"ShuruDialog", [](Stage& s) { ShuruDialog::show(s, nullptr, "yongjiu_goumai"); typeLargest(s); }},
    {"ZushouDialog", [](Stage& s) { ZushouDialog::show(s, nullptr, "chuzu"); typeLargest(s); }},
    {"LicaiDialog",
     [](Stage& s) {
       richestPlayer();
       // An active kind is needed before opening, because the dialog shows the total money under
       // that kind.
       PlayerCunkuanType::setType_Gupiao();
       LicaiDialog::show(s);
     }},
    {"LicaiHelpDialog", [](Stage& s) { LicaiHelpDialog::show(s); }},
};

// `dialog` points into kDialogs, which lives as long as the program, so copies of a Param stay
// valid.
struct Param {
  const DialogCase* dialog;
  int width;
  bool resized;
};

std::vector<Param> allParams() {
  std::vector<Param> out;
  // `d` has to be a reference: its address is stored, and the address of a loop copy would dangle.
  for (const auto& d : kDialogs) {
    for (int width : {540, 720, 1707}) out.push_back({&d, width, false});
    // Width 720 is left out here because the resized cases start from it.
    for (int width : {540, 1707}) out.push_back({&d, width, true});
  }
  return out;
}

// Googletest finds this by argument lookup, so it must stay in the namespace of Param. It gives
// failures a readable text such as "LicaiDialog at 1707 after a resize".
void PrintTo(const Param& p, std::ostream* os) {
  *os << p.dialog->name << " at " << p.width << (p.resized ? " after a resize" : "");
}

class BusinessScreensTest : public ::testing::TestWithParam<Param> {
 protected:
  void SetUp() override { platform::Audio::setBackend(std::make_shared<platform::RecordingAudioBackend>()); }
};

TEST_P(BusinessScreensTest, MeetsTheScreenStandard) {
  const Param& p = GetParam();
  // A resized case opens at 720 and only reaches its own width further down, so the dialog has to
  // lay itself out again while open.
  AppHarness h(p.resized ? 720 : p.width, 960);
  auto stage = std::make_shared<test_support::FakeMainStage>();
  h.run(stage);
  // Hides what the stage already holds, so that only the dialog is measured. This must come before
  // show, or the dialog would be hidden as well.
  for (const auto& child : stage->children()) child->setVisible(false);
  p.dialog->show(*stage);
  h.advance(0.1f);
  if (p.resized) {
    h.resizeWidth(p.width);
    // Lets the app run on after the resize before anything is measured.
    h.advance(0.1f);
  }
  test_support::expectScreenStandard(h, p.dialog->name, {.alsoInside = {"Image_bg", "Image_1"}, .background = false});
}

// Test names may hold only letters, digits and underscores, so the PrintTo text with its spaces
// cannot serve. An example is "LicaiDialog_1707_resized".
INSTANTIATE_TEST_SUITE_P(Dialogs, BusinessScreensTest, ::testing::ValuesIn(allParams()), [](const auto& info) {
  const Param& p = info.param;
  return std::string(p.dialog->name) + "_" + std::to_string(p.width) + (p.resized ? "_resized" : "");
});

}  // namespace
