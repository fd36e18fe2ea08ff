// The review request (iOS, once per launch, paid once for good) and the list of other games.
#include <string>
#include <vector>

#include "app/models/Dialogs/GengduoyouxiDialog.h"
#include "app/models/Dialogs/QingqiuhaopingDialog.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/VeskJiangquan/VeskJiangquan.h"
#include "app/models/YipinglunDialog/YipinglunDialog.h"
#include "config/config.h"
#include "meta_fixture.h"

namespace {

using Urls = std::vector<std::string>;

// The base setup runs first, then each test begins on iOS with 2500 vouchers, which the amounts
// below build on.
class ReviewRequestTest : public meta_test::MetaDialogTest {
 protected:
  void SetUp() override {
    MetaDialogTest::SetUp();
    platform::Device::setPlatformName("ios");
    VeskJiangquan::set(2500);
  }
};

// The one case that opens comes last on purpose: once shown, the request stays marked as shown for
// the launch and would block any case after it. The layer check after the loop also needs that
// dialog still open.
TEST_F(ReviewRequestTest, OpensOnlyOnIosAndOnlyBeforeTheReview) {
  struct Case {
    const char* platformName;
    bool reviewed;
    bool opens;
  };
  for (const Case& c : {Case{"android", false, false}, Case{"linux", false, false}, Case{"ios", true, false},
                        Case{"ios", false, true}}) {
    SCOPED_TRACE(std::string(c.platformName) + (c.reviewed ? ", reviewed" : ""));
    platform::Device::setPlatformName(c.platformName);
    YipinglunDialog::setYipinglun(c.reviewed);
    QingqiuhaopingDialog::show(*stage);
    EXPECT_EQ(QingqiuhaopingDialog::isDialogShown(), c.opens);
    EXPECT_EQ(shown("Button_guoqu_kankan"), c.opens);
  }
  // One layer below the ordinary dialogs, so a dialog at DialogLayer1 covers the request.
  EXPECT_EQ(layerOf("Button_guoqu_kankan"), GameConstant::DialogLayer1 - 1);
}

// The reward is 10000, so 2500 becomes 12500. Both the flag and the vouchers must be in the save
// file after the tap, or a restart could ask and pay again.
TEST_F(ReviewRequestTest, GoAndSeeOpensTheReviewPageAndPaysTenThousandOnceSavedWithTheFlag) {
  QingqiuhaopingDialog::show(*stage);
  ASSERT_TRUE(harness->tap("Button_guoqu_kankan"));
  EXPECT_FALSE(harness->find("Button_guoqu_kankan"));
  EXPECT_EQ(platform::Device::openedURLs(), (Urls{std::string(build_settings::kReviewPageUrl)}));
  EXPECT_TRUE(YipinglunDialog::getYipinglun());
  EXPECT_EQ(VeskJiangquan::get(), 12500);
  EXPECT_EQ(stored()["yi_pinglun_"], true);
  EXPECT_EQ(stored()["vesk_Jiangquan"], 12500);
  EXPECT_EQ(effectsPlayed(config::SOUND.click), 1);

  // Later wins of the launch, whatever the shown flag says, never ask or pay again.
  QingqiuhaopingDialog::setDialogNotShown();
  // With the shown flag cleared, only the reviewed flag is left to stop the request, so this
  // proves that it is enough alone.
  QingqiuhaopingDialog::show(*stage);
  EXPECT_FALSE(harness->find("Button_guoqu_kankan"));
  EXPECT_EQ(VeskJiangquan::get(), 12500);
}

// Closing with this button leaves the shown flag set, and that flag is what keeps the second show
// from opening. The reviewed flag plays no part, since nothing is saved.
TEST_F(ReviewRequestTest, NotNowSavesNothingAndTheRequestStaysAwayForTheRestOfTheLaunch) {
  QingqiuhaopingDialog::show(*stage);
  ASSERT_TRUE(harness->tap("Button_zanshi_buyong"));
  EXPECT_FALSE(harness->find("Button_zanshi_buyong"));
  EXPECT_TRUE(QingqiuhaopingDialog::isDialogShown());  // never cleared
  EXPECT_EQ(stored(), nullptr);
  EXPECT_EQ(VeskJiangquan::get(), 2500);
  EXPECT_TRUE(platform::Device::openedURLs().empty());
  QingqiuhaopingDialog::show(*stage);
  EXPECT_FALSE(harness->find("Button_zanshi_buyong"));
}

class MoreGamesTest : public meta_test::MetaDialogTest {};

// Buttons count from 1 and the URL table from 0, so game 1 opens entry 0. Each URL is expected
// twice in a row, once per button, and the comparison checks the order too.
TEST_F(MoreGamesTest, BothButtonsOfAnEntryOpenItsOwnStorePageAndTheListStaysOpen) {
  GengduoyouxiDialog::show(*stage);
  Urls expected;
  for (int i = 1; i <= GengduoyouxiDialog::kGames; ++i) {
    for (const char* stem : {"Button_game", "Button_buy_game"}) {
      ASSERT_TRUE(harness->tap(stem + std::to_string(i)));
      expected.emplace_back(build_settings::kMoreGamesUrls[i - 1]);
    }
  }
  EXPECT_EQ(platform::Device::openedURLs(), expected);
  EXPECT_TRUE(GengduoyouxiDialog::isDialogShown());
  EXPECT_EQ(effectsPlayed(config::SOUND.click), 2 * GengduoyouxiDialog::kGames);
}

// A fresh stage has children of its own, so their number is subtracted: the two shows together may
// add just one layout.
TEST_F(MoreGamesTest, OpensOnceAtATimeAndClosesWithOk) {
  GengduoyouxiDialog::show(*stage);
  GengduoyouxiDialog::show(*stage);
  EXPECT_EQ(stage->children().size() - std::make_shared<test_support::FakeMainStage>()->children().size(), 1u);
  EXPECT_EQ(layerOf("Button_game1"), GameConstant::DialogLayer1);
  ASSERT_TRUE(harness->tap("Button_queding"));
  EXPECT_FALSE(GengduoyouxiDialog::isDialogShown());
  EXPECT_FALSE(harness->find("Button_game1"));
}

// The call is made directly because no button carries such an index. Index 0 would otherwise look
// up entry -1 of the URL table.
TEST_F(MoreGamesTest, AnIndexOutsideTheListOpensNothing) {
  for (int index : {0, -1, 11}) GengduoyouxiDialog::xiazaiGame(index);
  EXPECT_TRUE(platform::Device::openedURLs().empty());
}

}  // namespace
