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
#include "support/ScreenWidths.h"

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

using Param = test_support::AtWidth<DialogCase>;

class RunDialogsScreenTest : public ::testing::TestWithParam<Param> {
 protected:
  void SetUp() override { platform::Audio::setBackend(std::make_shared<platform::RecordingAudioBackend>()); }
};

TEST_P(RunDialogsScreenTest, MeetsTheScreenStandard) {
  const Param& p = GetParam();
  AppHarness h(p.openingWidth(), 960);
  test_support::expectDialogMeetsScreenStandard(h, p.width, p.resized, p.item->name, p.item->show, {"Image_bg"});
}

INSTANTIATE_TEST_SUITE_P(Dialogs, RunDialogsScreenTest, ::testing::ValuesIn(test_support::atEveryWidth(kDialogs)),
                         test_support::AtWidthName<DialogCase>{});

}  // namespace
