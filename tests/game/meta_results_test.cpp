// What the end of a run asks of the meta features: the review request and the achievements
// under the win result, sharing and inviting from the results, the full-screen ad of a confirmed
// run end and of the introduction, and the settings' end button.
#include <string>
#include <vector>

#include "app/MyApp/MyApp.h"
#include "app/models/ChengjiuDialogShown/ChengjiuDialogShown.h"
#include "app/models/Dialogs/ChengjiuDialog.h"
#include "app/models/Dialogs/JieShuDialog.h"
#include "app/models/Dialogs/QingqiuhaopingDialog.h"
#include "app/models/Dialogs/SettingsDialog.h"
#include "app/models/Dialogs/WinDialog.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/GameGoal/GameGoal.h"
#include "app/models/GameState/GameState.h"
#include "app/models/Mingci/Mingci.h"
#include "app/models/ResultJudger/ResultJudger.h"
#include "app/models/VeskJiangquan/VeskJiangquan.h"
#include "config/config.h"
#include "meta_fixture.h"
#include "platform/Label.h"
#include "platform/NativeBridge.h"

namespace {

using Calls = std::vector<std::string>;
using platform::NativeBridge;

// Each call becomes its method, a space and its arguments as compact JSON, for example "showFullAd
// {}". Calls keep their order, so one comparison checks number, order and arguments together.
Calls nativeCalls() {
  Calls out;
  for (const auto& c : NativeBridge::calls()) out.push_back(c.method + " " + c.args.dump());
  return out;
}

class ResultsMetaTest : public meta_test::MetaDialogTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, then the values these tests rely on. The rank 30000 is the
    // known starting point that a win must lower and an end outside a run must leave alone.
    MetaDialogTest::SetUp();
    platform::Device::setPlatformName("ios");
    Mingci::set(30000);
  }
  // A run in play whose goals are all reached (or none), ended from the main screen's settings.
  void endRunFromSettings(bool win) {
    // Clearing the goals and the result flag makes every call a new, unjudged run, so a test can
    // end several in a row. With the flag still set, the end button would open no result.
    GameGoal::init();
    ResultJudger::setRunHasResult(false);
    // Without a win the goals stay as init left them, and the same two taps lead to the lose
    // result.
    if (win) {
      GameGoal::setFangzi_GoalReached(1);
      GameGoal::setChezi_GoalReached(1);
      GameGoal::setMeizi_GoalReached(1);
    }
    GameState::setGamePlay();
    SettingsDialog::show(*stage);
    ASSERT_TRUE(tapInTopDialog("Button_jieshu_youxi"));  // the settings' end button
    ASSERT_TRUE(JieShuDialog::isDialogShown());
    // Both dialogs use the same button name, so the tap is aimed at the topmost dialog. The
    // confirmation has to be open by now, which the check above makes sure of.
    ASSERT_TRUE(tapInTopDialog("Button_jieshu_youxi"));  // the confirmation's
  }
  std::string text(std::string_view name) const {
    auto label = harness->find<platform::Label>(name);
    // A missing label gives a text that no expectation uses, so the test reports a mismatch
    // instead of dereferencing null.
    return label ? label->text() : "(none)";
  }
};

TEST_F(ResultsMetaTest, TheFirstWinLaysTheReviewRequestUnderTheAchievementsUnderTheResult) {
  endRunFromSettings(true);
  ASSERT_TRUE(WinDialog::isDialogShown());
  // The three layers are told apart by one node from each dialog: the review request lies one
  // below the achievements, and the result lies on DialogLayer2.
  EXPECT_EQ(layerOf("Button_guoqu_kankan"), GameConstant::DialogLayer1 - 1);
  EXPECT_EQ(layerOf("Button_likai"), GameConstant::DialogLayer1);
  EXPECT_EQ(layerOf("Label_dangqian_paiming"), GameConstant::DialogLayer2);
  // The achievements show the rank from before the win, the result the new one.
  EXPECT_EQ(text("Label_dangqian_mingci"), "30000");
  EXPECT_EQ(text("Label_dangqian_paiming"), std::to_string(Mingci::get()));
  // Only the direction is fixed: a win makes the rank number smaller, by an amount this test
  // leaves open.
  EXPECT_LT(Mingci::get(), 30000);
  EXPECT_TRUE(ChengjiuDialogShown::getYipinglun());
  // The run end's ad comes last, after the result is on screen.
  EXPECT_EQ(nativeCalls(), Calls{"showFullAd {}"});

  // Closing the result uncovers the achievements, then the review request.
  ASSERT_TRUE(harness->tap("Button_quxiao_youxi"));
  ASSERT_TRUE(harness->tap("Button_likai"));
  ASSERT_TRUE(harness->tap("Button_zanshi_buyong"));
}

TEST_F(ResultsMetaTest, ALaterWinOfTheLaunchOpensNeitherTheAchievementsNorTheReviewRequest) {
  endRunFromSettings(true);
  // All three dialogs of the first win are closed, so whatever is found after the second win was
  // opened by that win.
  ASSERT_TRUE(harness->tap("Button_quxiao_youxi"));
  ASSERT_TRUE(harness->tap("Button_likai"));
  ASSERT_TRUE(harness->tap("Button_zanshi_buyong"));

  endRunFromSettings(true);
  EXPECT_TRUE(WinDialog::isDialogShown());
  EXPECT_FALSE(harness->find("Button_likai"));
  EXPECT_FALSE(harness->find("Button_guoqu_kankan"));
  // The ad does not depend on those dialogs: each of the two run ends asks for one.
  EXPECT_EQ(nativeCalls(), (Calls{"showFullAd {}", "showFullAd {}"}));
}

TEST_F(ResultsMetaTest, ShareAndInviteMakeTheirNativeCallOnIosOnlyAndAlwaysClick) {
  struct Case {
    const char* platformName;
    Calls native;
  };
  // In tap order, the share button sends type 2, the invitation on the win result type 1 and the
  // invitation on the lose result type 1 again. The other two platforms expect no share call.
  for (const Case& c : {Case{"ios", {R"(showWechatShare {"shareTypeId":2})", R"(showWechatShare {"shareTypeId":1})",
                                     R"(showWechatShare {"shareTypeId":1})"}},
                        Case{"android", {}}, Case{"linux", {}}}) {
    SCOPED_TRACE(c.platformName);
    platform::Device::setPlatformName(c.platformName);
    endRunFromSettings(true);
    ASSERT_TRUE(WinDialog::isDialogShown());
    // Ending the run has already made native calls and played sounds. Both records are emptied so
    // that they start at the share tap.
    NativeBridge::reset();
    audio->clear();
    ASSERT_TRUE(harness->tap("Button_liji_fenxiang"));
    ASSERT_TRUE(harness->tap("Button_yaoqing_haoyou"));
    ASSERT_TRUE(harness->tap("Button_quxiao_youxi"));
    // Only the first win of a launch lays the achievements and the review request under the
    // result, so later rounds of this loop may find neither.
    if (ChengjiuDialog::isDialogShown()) {
      ASSERT_TRUE(harness->tap("Button_likai"));
    }
    if (harness->find("Button_zanshi_buyong")) {
      ASSERT_TRUE(harness->tap("Button_zanshi_buyong"));
    }

    endRunFromSettings(false);  // the lose result invites too
    ASSERT_TRUE(harness->tap("Button_yaoqing_haoyou"));
    ASSERT_TRUE(harness->tap("Button_quxiao_youxi"));
    // The lost run's end adds calls of its own, such as the ad, so only the share calls are
    // compared.
    Calls shares;
    for (const auto& call : nativeCalls())
      if (call.rfind("showWechatShare", 0) == 0) shares.push_back(call);
    EXPECT_EQ(shares, c.native);
    // Share and two invitations make three clicks. It is a lower bound because the other buttons
    // tapped since the clear may click too.
    EXPECT_GE(effectsPlayed(config::SOUND.click), 3);
  }
}

TEST_F(ResultsMetaTest, TheSettingsEndButtonOutsideARunPaysNothingAndShowsNoAd) {
  VeskJiangquan::set(700);
  struct Case {
    const char* why;
    bool inPlay;
    bool judged;
  };
  // These are three of the four combinations of the two flags. The fourth, in play and not yet
  // judged, is the one in which the button really ends a run.
  for (const Case& c : {Case{"before the first run", false, false}, Case{"after a judged run", true, true},
                        Case{"paused after a judged run", false, true}}) {
    SCOPED_TRACE(c.why);
    c.inPlay ? GameState::setGamePlay() : GameState::setGamePause();
    ResultJudger::setRunHasResult(c.judged);
    SettingsDialog::show(*stage);
    ASSERT_TRUE(tapInTopDialog("Button_jieshu_youxi"));
    ASSERT_TRUE(tapInTopDialog("Button_jieshu_youxi"));
    // The confirmation still closes when there is no run to end. Vouchers at 700 and rank at 30000
    // then show that no result was paid behind the scenes.
    EXPECT_FALSE(JieShuDialog::isDialogShown());
    EXPECT_FALSE(WinDialog::isDialogShown());
    EXPECT_FALSE(harness->find("Label_dangqian_paiming"));
    EXPECT_EQ(VeskJiangquan::get(), 700);
    EXPECT_EQ(Mingci::get(), 30000);
    EXPECT_TRUE(NativeBridge::calls().empty());
  }
}

TEST_F(ResultsMetaTest, FinishingTheIntroductionAndThenARunRequestsTwoAds) {
  MyApp::registerScenes(harness->app());
  harness->app().enterScene("LoginScene");
  harness->advance(0.2f);
  ASSERT_TRUE(harness->tap("Button_tiaoguo"));
  EXPECT_EQ(nativeCalls(), Calls{"showFullAd {}"});
  // The introduction has replaced the fixture's stage as the running scene. The stage must run
  // again before the settings opened on it can be tapped.
  harness->run(stage);
  endRunFromSettings(false);
  // The list still holds the introduction's ad, so the lost run accounts for exactly one more.
  EXPECT_EQ(nativeCalls(), (Calls{"showFullAd {}", "showFullAd {}"}));
}

}  // namespace
