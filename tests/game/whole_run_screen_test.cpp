// A whole run tapped through on the real main screen by node name, as a player plays it: the
// start button and the start dialog, 52 weeks of buying and selling through the dialogs with the
// pop-ups read, the end button and its confirmation, the result, and play again into the next
// run. The run's invariants are checked after every single tap.
#include <gtest/gtest.h>

#include <string>

#include "app/models/Dialogs/BuyItemsDialog.h"
#include "app/models/Dialogs/JieShuDialog.h"
#include "app/models/Dialogs/LoseDialog.h"
#include "app/models/Dialogs/SellItemsDialog.h"
#include "app/models/Dialogs/StartDialog.h"
#include "app/models/Dialogs/WinDialog.h"
#include "app/models/GameTime/GameTime.h"
#include "app/models/PlayerInfo/PlayerInfo_Jiankang_data.h"
#include "app/models/VeskJiangquan/VeskJiangquan.h"
#include "app/models/WarehouseBgData/WarehouseBgData.h"
#include "main_scene_fixture.h"
#include "platform/TapCheck.h"
#include "support/RunInvariants.h"

namespace {

using main_scene_test::slot;

class WholeRunOnScreenTest : public main_scene_test::MainSceneFixture, public ::testing::WithParamInterface<int> {
 protected:
  // A tap by name, then the invariants; false (with failures added) when either fails.
  bool tapAndCheck(std::string_view name) {
    ++taps;
    const bool tapped = h->tap(name);
    return test_support::expectRunInvariants("tap " + std::to_string(taps) + " on " + std::string(name)) && tapped;
  }
  bool typeAndCheck(const std::string& count) {
    ++taps;
    const bool typed = typeCount(count);
    return test_support::expectRunInvariants("typing " + count) && typed;
  }
  // OK on every pop-up and message box, topmost first.
  void readPopups() {
    for (int guard = 0; guard < 30; ++guard) {
      auto ok = h->findForTap("Button_queding");
      if (!ok || !platform::tapTarget(ok).refusal.empty()) return;
      h->advance(0.3f);  // pop-ups grow in before they take a tap
      ASSERT_TRUE(tapAndCheck("Button_queding"));
    }
    FAIL() << "pop-ups keep coming";
  }

  int taps = 0;
};

TEST_P(WholeRunOnScreenTest, FromTheStartButtonToTheResultAndIntoTheNextRun) {
  enter(720, 960, GetParam());
  VeskJiangquan::set(3000);  // as a first sign-in would leave them
  ASSERT_TRUE(tapAndCheck("Button_kaishi_youxi"));
  ASSERT_TRUE(StartDialog::isDialogShown());
  ASSERT_TRUE(tapAndCheck("Button_add_xianjin"));
  h->advance(0.05f);
  ASSERT_TRUE(tapAndCheck("Button_kaishi_youxi"));  // the dialog's start
  ASSERT_TRUE(GameState::isInPlay());
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 6000) << "one exchange of 1,000 vouchers";

  int bought = 0, sold = 0;
  for (int week = 1; week <= GameTime::TOTAL_TIME; ++week) {
    SCOPED_TRACE("week " + std::to_string(week));
    // Sell what the market takes this week, then buy a few of what slot (week % 5) lists.
    if (WarehouseBgData::getIndex_I_Item(1)) {
      ASSERT_TRUE(tapAndCheck(slot("wuhuo", 1)));
      ASSERT_TRUE(SellItemsDialog::isDialogShown());
      if (entryText() != "0") {
        ASSERT_TRUE(tapAndCheck("Button_maichu"));
        ++sold;
      } else {
        ASSERT_TRUE(tapAndCheck("Button_guanbi"));
      }
      readPopups();
    }
    ASSERT_TRUE(tapAndCheck(slot("huowu", week % 5 + 1)));
    ASSERT_TRUE(BuyItemsDialog::isDialogShown());
    const int proposed = std::stoi(entryText());
    if (proposed > 0) {
      ASSERT_TRUE(typeAndCheck(std::to_string((proposed + 1) / 2)));
      ASSERT_TRUE(tapAndCheck("Button_mairu"));
      ++bought;
    } else {
      ASSERT_TRUE(tapAndCheck("Button_guanbi"));
    }
    readPopups();
    // The mood a leisure activity would buy back, so that this run lasts the year.
    PlayerInfo_Jiankang_data::add(100);
    ASSERT_TRUE(tapAndCheck("Button_shichang"));
    readPopups();
    ASSERT_FALSE(LoseDialog::isDialogShown()) << "no death at full health";
    EXPECT_EQ(GameTime::getUsedTime(), week);
  }
  EXPECT_GT(bought, 20);
  EXPECT_GT(sold, 5);

  ASSERT_TRUE(tapAndCheck("Button_jieshu_youxi"));  // the end button
  ASSERT_TRUE(JieShuDialog::isDialogShown());
  ASSERT_TRUE(tapAndCheck("Button_jieshu_youxi"));  // the dialog's confirmation, on top
  EXPECT_FALSE(GameState::isInPlay());
  ASSERT_TRUE(LoseDialog::isDialogShown() || WinDialog::isDialogShown());
  ASSERT_TRUE(LoseDialog::isDialogShown()) << "no house, car or date bought: the run is lost";
  EXPECT_TRUE(visible("Button_kaishi_youxi") && !visible("Button_jieshu_youxi")) << "the bar is back at start";
  EXPECT_EQ(VeskJiangquan::get(), 2000 + 1000) << "the vouchers left, and a loss pays 1,000";

  ASSERT_TRUE(tapAndCheck("Button_chongxin_kaishi"));  // play again
  ASSERT_TRUE(StartDialog::isDialogShown());
  ASSERT_TRUE(tapAndCheck("Button_kaishi_youxi"));
  EXPECT_TRUE(GameState::isInPlay());
  EXPECT_EQ(GameTime::getUsedTime(), 0);
  EXPECT_EQ(text("Label_shijian"), "0/52");
  EXPECT_EQ(WarehouseBgData::getIndex_I_Item(1), nullptr) << "the next run starts with an empty warehouse";
  EXPECT_TRUE(visible("Button_shichang"));
  EXPECT_TRUE(h->log().empty()) << h->log().front();
}

TEST_P(WholeRunOnScreenTest, ADeathEndsTheRunWithTheLoseResultAndPlayAgainStartsAnother) {
  enter(720, 960, GetParam());
  ASSERT_TRUE(tapAndCheck("Button_kaishi_youxi"));
  ASSERT_TRUE(tapAndCheck("Button_kaishi_youxi"));
  // Mood falls week by week and nothing buys it back: sooner or later the week ends in a death.
  int week = 0;
  while (!LoseDialog::isDialogShown()) {
    ASSERT_LT(week, GameTime::TOTAL_TIME) << "the year ended without a death";
    ASSERT_TRUE(tapAndCheck("Button_shichang"));
    ++week;
    if (!LoseDialog::isDialogShown()) readPopups();
  }
  EXPECT_FALSE(GameState::isInPlay());
  EXPECT_TRUE(visible("Button_kaishi_youxi") && !visible("Button_shichang")) << "the bar is back at start";
  h->advance(0.5f);
  // The death news lies over the lose result; the player reads it first.
  ASSERT_TRUE(tapAndCheck("Button_queding"));
  ASSERT_TRUE(tapAndCheck("Button_chongxin_kaishi"));
  ASSERT_TRUE(tapAndCheck("Button_kaishi_youxi"));
  EXPECT_TRUE(GameState::isInPlay());
  EXPECT_EQ(text("Label_shijian"), "0/52");
  EXPECT_EQ(text("Label_jiankang"), "100");
  EXPECT_TRUE(h->log().empty()) << h->log().front();
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeRunOnScreenTest, ::testing::Values(7, 8));

}  // namespace
