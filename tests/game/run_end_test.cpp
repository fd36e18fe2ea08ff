// The end of a run: the two end confirmations, the judge, and the win and lose results, tapped
// as a player would on a stand-in of the main screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/models/ChengjiuDialogShown/ChengjiuDialogShown.h"
#include "app/models/Dialogs/JieShuDialog.h"
#include "app/models/Dialogs/LijiJieShuDialog.h"
#include "app/models/Dialogs/LoseDialog.h"
#include "app/models/Dialogs/StartDialog.h"
#include "app/models/Dialogs/WinDialog.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/GameGoal/GameGoal.h"
#include "app/models/Jiankang_Mingsheng/Jiankang_Mingsheng.h"
#include "app/models/PlayerInfo/PlayerInfo_Jiankang_data.h"
#include "app/models/Mingci/Mingci.h"
#include "app/models/ResultJudger/ResultJudger.h"
#include "app/models/VeskJiangquan/VeskJiangquan.h"
#include "app/models/Warehouse_Ewai/Warehouse_Ewai_dulvar.h"
#include "platform/ImageView.h"
#include "platform/Random.h"
#include "run_dialog_fixture.h"

namespace {

// Shown in a result in place of the picture of a goal that was not reached.
constexpr const char* kNoPicture = "image/MainScene/SharePic/no.png";
// Markers that only the results' layouts have.
constexpr const char* kWin = "Label_paiming_shangsheng";
// As with the win marker, this label also holds the rank step, so labelOf(kLose, kLose) reads the
// number shown.
constexpr const char* kLose = "Label_paiming_xiajiang";
// The win result uses this name for its play again button too, so a tap has to name the layout it
// is meant for.
constexpr const char* kEnd = "Button_jieshu_youxi";

// Every test begins in play with 100 vouchers and rank number 51326. The expected totals, such as
// 1100 after a loss, are counted from these. The base setup goes first because it prepares the
// save file and runs the stage.
class RunEndTest : public run_dialog_test::RunDialogFixture {
 protected:
  void SetUp() override {
    RunDialogFixture::SetUp();
    GameState::setGamePlay();  // a run in play
    VeskJiangquan::set(100);
    Mingci::set(51326);
  }
  // Clears the goals of an earlier case, then marks the wanted ones. The tiers 3, 5 and 7 differ
  // so that a picture taken from the wrong goal shows up as a wrong file name.
  static void reachGoals(bool house, bool car, bool date) {
    GameGoal::init();
    if (house) GameGoal::setFangzi_GoalReached(3);
    if (car) GameGoal::setChezi_GoalReached(5);
    if (date) GameGoal::setMeizi_GoalReached(7);
  }
  // Opens the end dialog and confirms it, with `rankStep` scripted for the result's rank draw.
  void confirmEnd(int rankStep) {
    // The step must be scripted before the tap, because the tap opens the result and the result
    // draws at once. It has to fit the range for the current rank number, or the draw throws. A
    // failed ASSERT_TRUE leaves only this helper, not the test that called it.
    JieShuDialog::show(*stage);
    platform::Random::script({rankStep});
    ASSERT_TRUE(tapIn(dialog("Label_neirong1"), kEnd));
  }
  // The result must be on the stage: dialog() gives nullptr otherwise, and it is used here without
  // a check. Tests that may lack the result assert it first.
  std::string imageOf(const char* result, const char* name) const {
    auto image = std::dynamic_pointer_cast<platform::ImageView>(dialog(result)->findByName(name));
    return image ? image->texturePath() : "(no image)";
  }
  // Same precondition as imageOf.
  std::string labelOf(const char* result, const char* name) const {
    auto label = std::dynamic_pointer_cast<platform::Label>(dialog(result)->findByName(name));
    return label ? label->text() : "(no label)";
  }
};

// Vouchers and rank number carry over from case to case, so each case compares with the values
// read just before its end. The first case goes from 100 to 5100 vouchers and from 51326 to 49326;
// the second then goes to 6100 and 49426.
TEST_F(RunEndTest, AllThreeGoalsWinAndAnyMissingGoalLoses) {
  struct Case {
    bool house, car, date;
    bool win;
  };
  const Case cases[] = {
      {true, true, true, true},   {false, false, false, false}, {true, true, false, false},
      {true, false, true, false}, {false, true, true, false},   {true, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.house) + std::to_string(c.car) + std::to_string(c.date));
    reachGoals(c.house, c.car, c.date);
    GameState::setGamePlay();
    // The case before left its run marked as judged, and a judged run is neither judged nor paid
    // again.
    ResultJudger::setRunHasResult(false);  // as the start of the next run does
    const int vouchers = VeskJiangquan::get();
    const int rank = Mingci::get();
    // Both steps fit their ranges: 2000 is within 1000 to 5000 for a win from 10000 up, and 100 is
    // within 30 to 150 for a loss from 500 up.
    confirmEnd(c.win ? 2000 : 100);

    const char* result = c.win ? kWin : kLose;
    ASSERT_NE(dialog(result), nullptr);
    EXPECT_EQ(dialog(result)->zOrder(), GameConstant::DialogLayer2);
    EXPECT_EQ(dialog(c.win ? kLose : kWin), nullptr);
    EXPECT_EQ(VeskJiangquan::get(), vouchers + (c.win ? 5000 : 1000));
    EXPECT_EQ(saved("vesk_Jiangquan"), VeskJiangquan::get()) << "the reward is saved at once";
    EXPECT_EQ(Mingci::get(), rank + (c.win ? -2000 : 100));
    EXPECT_EQ(saved("ming_ci_"), Mingci::get());
    EXPECT_EQ(labelOf(result, "Label_dangqian_paiming"), std::to_string(Mingci::get()));
    // The marker doubles as the label with the rank step, hence the same name twice.
    EXPECT_EQ(labelOf(result, result), c.win ? "2000" : "100");
    EXPECT_EQ(labelOf(result, "Label_fangzi"), GameGoal::getFangzi_name());
    EXPECT_EQ(imageOf(result, "Image_fangzi"), c.house ? "image/MainScene/SharePic/fangzi200/fangzi_3.png" : kNoPicture);
    EXPECT_EQ(imageOf(result, "Image_chezi"), c.car ? "image/MainScene/SharePic/chezi200/chezi_5.png" : kNoPicture);
    EXPECT_EQ(imageOf(result, "Image_meizi"), c.date ? "image/MainScene/SharePic/meizi200/meizi_7.png" : kNoPicture);
    EXPECT_FALSE(GameState::isInPlay());
    // After a result the bar offers only the start button, and all six work buttons are off until
    // a run starts.
    EXPECT_EQ(stage->visibleBarButtons(), std::vector<std::string>{"Button_kaishi_youxi"});
    EXPECT_EQ(stage->workButtonsEnabled(), std::vector<bool>(6, false));
    EXPECT_EQ(countOf(c.win ? "playEffect sound/shengli.mp3" : "playEffect sound/shibai.mp3"), 1);
    // Close it for the next case.
    ASSERT_TRUE(tapIn(dialog(result), "Button_quxiao_youxi"));
    EXPECT_EQ(dialog(result), nullptr);
    // The sound count above expects exactly 1, so the calls of this case must not reach the next.
    audio->clear();
  }
}

// Without a goal, each name label falls back to the word for "none" and each picture to the empty
// one.
TEST_F(RunEndTest, ALossWithNoGoalShowsNothingReached) {
  reachGoals(false, false, false);
  confirmEnd(50);
  for (const char* name : {"Label_fangzi", "Label_chezi", "Label_meizi"}) EXPECT_EQ(labelOf(kLose, name), "无");
  for (const char* name : {"Image_fangzi", "Image_chezi", "Image_meizi"}) EXPECT_EQ(imageOf(kLose, name), kNoPicture);
}

// All goals are reached, so if the confirm did go on to the judge it would win and pay 5000. The
// pause state alone has to stop it.
TEST_F(RunEndTest, TheConfirmOutsideARunClosesAndPaysNothing) {
  reachGoals(true, true, true);
  GameState::setGamePause();  // before the first run, or after a result
  JieShuDialog::show(*stage);
  ASSERT_TRUE(tapIn(dialog("Label_neirong1"), kEnd));
  EXPECT_FALSE(JieShuDialog::isDialogShown());
  EXPECT_EQ(dialog("Label_neirong1"), nullptr);
  EXPECT_EQ(dialog(kWin), nullptr);
  EXPECT_EQ(VeskJiangquan::get(), 100);
  EXPECT_EQ(Mingci::get(), 51326);
  EXPECT_EQ(saved("vesk_Jiangquan"), nullptr) << "nothing saved";
  EXPECT_EQ(clicks(), 1) << "the button still clicks";
}

// Play again sets the state to PLAY before a new run has started, so the play check no longer
// protects the finished run. What stops the second payment is the mark that the run already has
// its result, which only a real start clears.
TEST_F(RunEndTest, PlayAgainThenCancelCannotPayTheSameRunTwice) {
  reachGoals(true, true, true);
  confirmEnd(2000);
  const int vouchers = VeskJiangquan::get();
  const int rank = Mingci::get();
  ASSERT_TRUE(tapIn(dialog(kWin), "Button_jieshu_youxi"));  // play again
  EXPECT_TRUE(StartDialog::isDialogShown());
  EXPECT_TRUE(GameState::isInPlay()) << "play again sets PLAY before the start dialog";
  // Cancelling the start dialog starts no run: the state stays PLAY, yet the bar and the work
  // buttons stay as the result left them.
  ASSERT_TRUE(tapIn(dialog("Label_jiangjuan_num"), "Button_quxiao_youxi"));
  EXPECT_TRUE(GameState::isInPlay());
  EXPECT_EQ(stage->visibleBarButtons(), std::vector<std::string>{"Button_kaishi_youxi"});
  EXPECT_EQ(stage->workButtonsEnabled(), std::vector<bool>(6, false));
  // The in-run settings' end button still leads to the end dialog: it must not pay again.
  JieShuDialog::show(*stage);
  ASSERT_TRUE(tapIn(dialog("Label_neirong1"), kEnd));
  EXPECT_EQ(dialog(kWin), nullptr);
  EXPECT_EQ(VeskJiangquan::get(), vouchers);
  EXPECT_EQ(Mingci::get(), rank);
}

// The counterpart of the test above: here the start dialog is confirmed, which clears the mark, so
// the second end is judged and paid.
TEST_F(RunEndTest, TheNextRunCanBeEndedAgain) {
  reachGoals(false, false, false);
  confirmEnd(50);
  ASSERT_TRUE(tapIn(dialog(kLose), "Button_chongxin_kaishi"));
  ASSERT_TRUE(tapIn(dialog("Label_jiangjuan_num"), "Button_kaishi_youxi"));
  // Read after the new run has started, so the difference is the reward of the second result
  // alone.
  const int vouchers = VeskJiangquan::get();
  confirmEnd(60);
  EXPECT_NE(dialog(kLose), nullptr);
  EXPECT_EQ(VeskJiangquan::get(), vouchers + 1000);
}

// The save holds 6 holds while memory holds 2. Cancel must leave the 2 and make no call on the
// stage; the confirm must bring back the saved 6.
TEST_F(RunEndTest, CancelLeavesTheRunGoingAndTheConfirmBringsTheRentedHoldsBack) {
  Warehouse_Ewai_dulvar::set_dulvar_huocang(6);
  GameDataRW::writeEwaiHuocang();
  Warehouse_Ewai_dulvar::set_dulvar_huocang(2);  // four rented out this run
  reachGoals(false, false, false);
  JieShuDialog::show(*stage);
  ASSERT_TRUE(tapIn(dialog("Label_neirong1"), "Button_quxiao_youxi"));
  EXPECT_FALSE(JieShuDialog::isDialogShown());
  EXPECT_TRUE(GameState::isInPlay());
  EXPECT_EQ(Warehouse_Ewai_dulvar::get_dulvar_huocang(), 2);
  EXPECT_TRUE(stage->calls.empty());
  confirmEnd(50);
  EXPECT_EQ(Warehouse_Ewai_dulvar::get_dulvar_huocang(), 6);
}

// Three layers matter here: the list on DialogLayer1, the result above it on DialogLayer2, and the
// end-now dialog on DialogLayer3, since it opens while the list is still up.
TEST_F(RunEndTest, EndNowLiesAboveTheListAndTheResultOpensOverTheList) {
  auto list = platform::Node::create();  // the house, car or date list the last goal came from
  list->setName("MaifangDialogStandIn");
  stage->addChild(list, GameConstant::DialogLayer1);
  reachGoals(true, true, true);
  LijiJieShuDialog::show(*stage);
  ASSERT_NE(dialog("Image_goals"), nullptr);
  EXPECT_EQ(dialog("Image_goals")->zOrder(), GameConstant::DialogLayer3);
  LijiJieShuDialog::show(*stage);
  int opened = 0;
  // Adds 1 for each child that holds the marker, because dialog() returns only the last match and
  // would hide a duplicate.
  for (const auto& child : stage->children()) opened += child->findByName("Image_goals") != nullptr;
  EXPECT_EQ(opened, 1) << "shown once";
  platform::Random::script({1500});
  ASSERT_TRUE(tapIn(dialog("Image_goals"), kEnd));
  EXPECT_FALSE(LijiJieShuDialog::isDialogShown());
  ASSERT_NE(dialog(kWin), nullptr);
  EXPECT_GT(dialog(kWin)->zOrder(), list->zOrder());
  EXPECT_TRUE(list->isRunning()) << "the list is still there beneath";
}

// The sound and the pause come before the check whether the dialog is already shown; the reward
// and the rank draw come after it.
TEST_F(RunEndTest, ASecondWinCallRepeatsItsSoundAndPauseButPaysOnce) {
  reachGoals(true, true, true);
  platform::Random::script({1200});
  WinDialog::show(*stage);
  EXPECT_TRUE(ChengjiuDialogShown::getYipinglun()) << "the first win of the launch opens the achievements";
  const int vouchers = VeskJiangquan::get();
  const int rank = Mingci::get();
  // The first win paused the run, so it is set back to play to make the pause of the second call
  // visible.
  GameState::setGamePlay();
  WinDialog::show(*stage);
  EXPECT_EQ(countOf("playEffect sound/shengli.mp3"), 2);
  EXPECT_FALSE(GameState::isInPlay());
  EXPECT_EQ(VeskJiangquan::get(), vouchers);
  EXPECT_EQ(Mingci::get(), rank);
  EXPECT_EQ(platform::Random::pendingScripted(), 0u) << "no second rank draw";
}

// The dialog is opened directly, without the judge, so its own shown check has to prevent the
// second payment: 100 + 1000 = 1100, not 2100.
TEST_F(RunEndTest, ASecondLoseCallPaysOnce) {
  platform::Random::script({40});
  LoseDialog::show(*stage);
  const int vouchers = VeskJiangquan::get();
  LoseDialog::show(*stage);
  EXPECT_EQ(countOf("playEffect sound/shibai.mp3"), 2);
  EXPECT_EQ(VeskJiangquan::get(), vouchers);
  EXPECT_EQ(vouchers, 1100);
}

// The label must show the change in the number, not the drawn step. From 3 a step of 7 would give
// -4, so the number stays 3 and the label says 0, although Mingci::getAddNum() still reports the
// drawn step.
TEST_F(RunEndTest, AWinNextToRankOneShowsTheRiseThatHappened) {
  struct Case {
    int rank, step;
    int after;
    const char* shown;
  };
  const Case cases[] = {
      {3, 7, 3, "0"},     // a step that would go below 1 is not applied
      {12, 9, 3, "9"},
      {10, 9, 1, "9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rank);
    // Without this reset the second case would count as a repeated call, and no new step would be
    // drawn.
    WinDialog::setDialogNotShown();
    Mingci::set(c.rank);
    platform::Random::script({c.step});
    WinDialog::show(*stage);
    EXPECT_EQ(Mingci::get(), c.after);
    EXPECT_EQ(labelOf(kWin, kWin), c.shown);
    // Only the flag is reset above, so the layout is taken off by hand to leave one win result at
    // a time on the stage.
    dialog(kWin)->removeFromParent();
  }
}

// Closing the result leaves the run paused and opens nothing, while play again sets PLAY and opens
// the start dialog.
TEST_F(RunEndTest, PlayAgainOpensTheStartDialogInPlayAndCloseLeavesTheRunPaused) {
  reachGoals(false, true, false);
  confirmEnd(50);
  ASSERT_TRUE(tapIn(dialog(kLose), "Button_quxiao_youxi"));
  EXPECT_FALSE(LoseDialog::isDialogShown());
  EXPECT_FALSE(GameState::isInPlay());
  EXPECT_FALSE(StartDialog::isDialogShown());
  EXPECT_EQ(stage->visibleBarButtons(), std::vector<std::string>{"Button_kaishi_youxi"});
  // Invite only clicks.
  LoseDialog::show(*stage);
  // Counted just before the tap, as the earlier taps have clicked too.
  const int before = clicks();
  ASSERT_TRUE(tapIn(dialog(kLose), "Button_yaoqing_haoyou"));
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_TRUE(LoseDialog::isDialogShown());
  ASSERT_TRUE(tapIn(dialog(kLose), "Button_chongxin_kaishi"));
  EXPECT_TRUE(GameState::isInPlay());
  EXPECT_TRUE(StartDialog::isDialogShown());
}

// Death counts as a loss even with all three goals reached, and the loss result still lists those
// goals.
TEST_F(RunEndTest, ASuicideAfterEveryGoalIsALossUnderTheDeathNews) {
  reachGoals(true, true, true);  // and the end-now dialog cancelled
  PlayerInfo_Jiankang_data::init();
  PlayerInfo_Jiankang_data::minus(11);  // 89: a certain suicide
  // The order of the script matters: the loss result draws its rank step first, and a 2 there
  // would be outside the 30 to 150 range and throw.
  platform::Random::script({40, 2, 2});  // rank step; no health loss; no reputation loss
  Jiankang_Mingsheng::change(*stage);
  ASSERT_NE(dialog(kLose), nullptr);
  EXPECT_EQ(dialog(kWin), nullptr);
  EXPECT_EQ(labelOf(kLose, "Label_fangzi"), GameGoal::getFangzi_name());
  EXPECT_NE(labelOf(kLose, "Label_meizi"), "无");
  ASSERT_NE(dialog("Label_title"), nullptr) << "the death news";
  // The news has to lie above the loss result, which opens in the same call.
  EXPECT_EQ(dialog("Label_title")->zOrder(), GameConstant::DialogLayer3);
  EXPECT_GT(dialog("Label_title")->zOrder(), dialog(kLose)->zOrder());
  EXPECT_FALSE(GameState::isInPlay());
  // The ordinary loss reward, 100 + 1000, and not the 5000 of a win.
  EXPECT_EQ(VeskJiangquan::get(), 1100);
  EXPECT_EQ(saved("vesk_Jiangquan"), 1100);
  EXPECT_EQ(stage->visibleBarButtons(), std::vector<std::string>{"Button_kaishi_youxi"});
}

}  // namespace
