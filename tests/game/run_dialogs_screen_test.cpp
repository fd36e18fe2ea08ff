// The run start, end, result and sign-in dialogs at both ends of the window range and at the
// design width, opened at that width and also reached by resizing after they opened, with the
// largest numbers and the longest names a player can meet.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/models/Dialogs/JieShuDialog.h"
#include "app/models/Dialogs/LijiJieShuDialog.h"
#include "app/models/Dialogs/LoseDialog.h"
#include "app/models/Dialogs/QiandaoDialog.h"
#include "app/models/Dialogs/StartDialog.h"
#include "app/models/Dialogs/WinDialog.h"
#include "app/models/GameGoal/GameGoal.h"
#include "app/models/LoginDay/LoginDay.h"
#include "app/models/Mingci/Mingci.h"
#include "app/models/PlayerMoney/PlayerMoney.h"
#include "app/models/VeskJiangquan/VeskJiangquan.h"
#include "platform/Audio.h"
#include "platform/Random.h"
#include "support/AppHarness.h"
#include "support/RecordingStage.h"
#include "support/ScreenStandard.h"

namespace {

using test_support::AppHarness;

// Every goal reached at the tiers with the longest names (house 10, car 10, date 9), and a
// rank number far beyond any a player reaches.
void longestGoals() {
  GameGoal::setFangzi_GoalReached(10);
  GameGoal::setChezi_GoalReached(10);
  GameGoal::setMeizi_GoalReached(9);
  Mingci::set(1'000'000'000);
}

struct DialogCase {
  const char* name;
  std::function<void(Stage&)> show;
};

const DialogCase kDialogs[] = {
    {"StartDialog",
     [](Stage& s) {
       VeskJiangquan::set(2'000'000'000);
       StartDialog::show(s);
       PlayerMoney::setPlayerMoney(1'999'999'000);  // every voucher moved into cash
       StartDialog::updateJiangquan_xianjin();
     }},
    {"JieShuDialog", [](Stage& s) { JieShuDialog::show(s); }},
    {"LijiJieShuDialog", [](Stage& s) { LijiJieShuDialog::show(s); }},
    {"WinDialog",
     [](Stage& s) {
       longestGoals();
       platform::Random::script({1000});
       WinDialog::show(s);
     }},
    {"LoseDialog",
     [](Stage& s) {
       longestGoals();
       platform::Random::script({150});
       LoseDialog::show(s);
     }},
    {"LoseDialogNoGoal", [](Stage& s) { LoseDialog::show(s); }},
    {"QiandaoDialog",
     [](Stage& s) {
       LoginDay::set(10);
       QiandaoDialog::show(s);
     }},
};

struct Param {
  const DialogCase* dialog;
  int width;
  bool resized;
};

std::vector<Param> allParams() {
  std::vector<Param> out;
  for (const auto& d : kDialogs) {
    for (int width : {540, 720, 1707}) out.push_back({&d, width, false});
    for (int width : {540, 1707}) out.push_back({&d, width, true});
  }
  return out;
}

void PrintTo(const Param& p, std::ostream* os) {
  *os << p.dialog->name << " at " << p.width << (p.resized ? " after a resize" : "");
}

class RunDialogsScreenTest : public ::testing::TestWithParam<Param> {
 protected:
  void SetUp() override { platform::Audio::setBackend(std::make_shared<platform::RecordingAudioBackend>()); }
};

TEST_P(RunDialogsScreenTest, MeetsTheScreenStandard) {
  const Param& p = GetParam();
  AppHarness h(p.resized ? 720 : p.width, 960);
  auto stage = std::make_shared<test_support::FakeMainStage>();
  h.run(stage);
  // The stand-in's own bar buttons are not part of the dialog.
  for (const auto& child : stage->children()) child->setVisible(false);
  p.dialog->show(*stage);
  h.advance(0.1f);
  if (p.resized) {
    h.resizeWidth(p.width);
    h.advance(0.1f);
  }
  test_support::expectScreenStandard(h, p.dialog->name, {.alsoInside = {"Image_bg"}, .background = false});
}

INSTANTIATE_TEST_SUITE_P(Dialogs, RunDialogsScreenTest, ::testing::ValuesIn(allParams()), [](const auto& info) {
  const Param& p = info.param;
  return std::string(p.dialog->name) + "_" + std::to_string(p.width) + (p.resized ? "_resized" : "");
});

}  // namespace
