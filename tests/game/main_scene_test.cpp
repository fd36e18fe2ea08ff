// The main screen as a player meets it: its start state, its shape on every window width, the
// bottom bar over a run, the market button's week tick and the buttons guarded by the run state.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/models/Dialogs/BuyItemsDialog.h"
#include "app/models/Dialogs/SettingsDialog.h"
#include "app/models/Dialogs/StartDialog.h"
#include "app/models/GameTime/GameTime.h"
#include "app/models/TeachState/TeachState.h"
#include "app/models/TopInfo/TopInfo.h"
#include "app/models/VeskJiangquan/VeskJiangquan.h"
#include "app/models/WarehouseBgData/Warehouse_ItemsCnt.h"
#include "app/scenes/MainSceneSub/BottomBar.h"
#include "main_scene_fixture.h"
#include "platform/Application.h"
#include "support/RunInvariants.h"
#include "support/ScreenStandard.h"

namespace {

using main_scene_test::MainSceneFixture;
using main_scene_test::slot;

// Drives the assembled main screen through its node names and compares what the labels and buttons
// show with the state the models hold. Every test calls enter() first, and those about a running
// game then go through the start dialog or startRun(). Taps reach the models through the scene's
// own handlers, and the result is read back from label text, button state, the recorded audio
// calls and the static model classes. Tests that count clicks take a fresh count just before the
// step they judge, because starting a run or closing a pop-up can add clicks. The shape tests
// reuse the same helpers over a table of window sizes.
class MainSceneTest : public MainSceneFixture {
 protected:
  // Collects the visible bar buttons in the fixed order start, market, end. Comparing the result
  // with a one-element list therefore also proves that the other two are hidden.
  std::vector<std::string> visibleBar() const {
    std::vector<std::string> shown;
    for (auto name : {BottomBar::kStartButton, BottomBar::kMarketButton, BottomBar::kEndButton})
      if (visible(name)) shown.emplace_back(name);
    return shown;
  }
  // True when every work button matches the expected state. workButtons(false) means that all are
  // disabled, which is stronger than !workButtons(true), where a single disabled button is enough.
  bool workButtons(bool expected) const {
    for (auto name : BottomBar::kWorkButtons)
      if (enabled(name) != expected) return false;
    return true;
  }
};

TEST_F(MainSceneTest, OpensInTheStartStateWithBlankPanelsAndTheMainMusic) {
  enter();
  EXPECT_EQ(text("Label_shijian"), "0/52");
  EXPECT_EQ(text("Label_xianjin"), "0");
  EXPECT_EQ(text("Label_cunkuan"), "0");
  EXPECT_EQ(text("Label_jiankang"), "100");
  EXPECT_EQ(text("Label_mingsheng"), "100");
  EXPECT_EQ(text("Label_rongliang_zongshu"), "100/100");
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(text(slot("huowu", i, "price")), "") << i;
  EXPECT_FALSE(GameState::isInPlay());
  EXPECT_EQ(visibleBar(), std::vector<std::string>{"Button_kaishi_youxi"});
  EXPECT_TRUE(workButtons(false));
  const auto& calls = audio->calls();
  // The rfind(..., 0) == 0 test is a prefix match, so whatever the recorded call holds after the
  // file name does not matter.
  EXPECT_NE(std::find_if(calls.begin(), calls.end(),
                         [](const std::string& c) { return c.rfind("playMusic sound/loginMusic.mp3", 0) == 0; }),
            calls.end());
  // Tapping a disabled button makes the harness report a non-fatal failure. The macro expects
  // exactly that report, so this passes only if the tap was refused for being disabled.
  for (auto name : BottomBar::kWorkButtons)
    EXPECT_NONFATAL_FAILURE(h->tap(name), "the button is disabled");
}

TEST_F(MainSceneTest, TheRunCycleMovesTheBottomBarAndTheWorkButtons) {
  enter();
  ASSERT_TRUE(h->tap("Button_kaishi_youxi"));
  EXPECT_TRUE(StartDialog::isDialogShown());
  EXPECT_EQ(visibleBar(), std::vector<std::string>{"Button_kaishi_youxi"}) << "nothing moves before the start";
  // The same name is tapped a second time, now with the start dialog open. This tap starts the
  // run, while the first one left the bar as it was.
  ASSERT_TRUE(h->tap("Button_kaishi_youxi"));
  EXPECT_TRUE(GameState::isInPlay());
  EXPECT_EQ(visibleBar(), std::vector<std::string>{"Button_shichang"});
  EXPECT_TRUE(workButtons(true));
  EXPECT_EQ(text("Label_xianjin"), "5000");
  EXPECT_NE(text(slot("huowu", 1, "price")), "") << "the run start rolls a market";
}

TEST_F(MainSceneTest, HoldingAnExchangeButtonRepeatsOnTheScenesClock) {
  enter();
  // The vouchers are set before the dialog opens, so that the exchange has something to draw on
  // during the whole hold.
  VeskJiangquan::set(20000);
  ASSERT_TRUE(h->tap("Button_kaishi_youxi"));
  ASSERT_TRUE(h->press("Button_add_xianjin"));
  h->advance(1.0f);
  h->release();
  // The run's cash starts at 5000 and one step adds 1000, so a plain press would stop at 6000.
  // Anything above that must come from the repeat during the second that advance() simulates.
  EXPECT_GT(PlayerMoney::getPlayerMoney(), 6000) << "more than the one step of the press itself";
  // The sum stays at 25000 however many steps the hold made: after three steps it would be 8000 in
  // cash and 17000 in vouchers.
  EXPECT_EQ(PlayerMoney::getPlayerMoney() + VeskJiangquan::get(), 5000 + 20000) << "vouchers become cash one for one";
  const double cash = PlayerMoney::getPlayerMoney();
  h->advance(1.0f);
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), cash) << "released: the repeat stops";
}

TEST_F(MainSceneTest, FiftyTwoPressesCountTheYearRedFromWeek45AndThenOfferTheEnd) {
  enter();
  startRun();
  // The button is checked before each press and the label after it, so week 52 is still reached
  // through the market button, and the swap to the end button is checked once the loop is over.
  for (int week = 1; week <= GameTime::TOTAL_TIME; ++week) {
    ASSERT_TRUE(visible("Button_shichang")) << "week " << week;
    passWeek();
    ASSERT_EQ(text("Label_shijian"), std::to_string(week) + "/52");
    const auto label = h->find<platform::Label>("Label_shijian");
    // The boundary is inclusive: 44/52 is still in the normal font, and 45/52 to 52/52 are red.
    EXPECT_EQ(label->font(), week >= 45 ? TopInfo::RED_FONT : TopInfo::NORMAL_FONT) << "week " << week;
    test_support::expectRunInvariants("after week " + std::to_string(week));
  }
  EXPECT_EQ(visibleBar(), std::vector<std::string>{"Button_jieshu_youxi"});
  // Using up the weeks does not end the run by itself. The state stays in play, which is why the
  // work buttons are still enabled and the trade below goes through.
  EXPECT_TRUE(GameState::isInPlay());
  EXPECT_TRUE(workButtons(true));
  EXPECT_NONFATAL_FAILURE(h->tap("Button_shichang"), "the node is hidden");  // no 53rd week

  // Week 52's market can still be traded.
  setMoney(100000, 0);
  // A known price of 1000 in slot 1 makes the result exact: three pieces cost 3000, so 100000
  // becomes 97000.
  listAt(1, 1000);
  buy(1, "3");
  EXPECT_EQ(message(), "");
  EXPECT_EQ(Warehouse_ItemsCnt::getCnt_Index_I(1), 3);
  EXPECT_EQ(text(slot("wuhuo", 1, "cnt")), "3");
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 97000);
}

TEST_F(MainSceneTest, TheMarketButtonOutsidePlayMakesNoSoundAndChangesNothing) {
  enter();
  startRun();
  GameState::setGamePause();  // as a result dialog leaves it
  const int before = clicks();
  const std::string prices = text(slot("huowu", 1, "price")) + text(slot("huowu", 2, "price"));
  // The tap itself succeeds, since the button is still visible and enabled. The handler is what
  // ignores it, so the test has to look at sound, week and prices rather than at the tap's result.
  ASSERT_TRUE(h->tap("Button_shichang"));
  EXPECT_EQ(clicks(), before);
  EXPECT_EQ(text("Label_shijian"), "0/52");
  // The model is checked besides the label, so a week that was counted but not drawn would also
  // fail.
  EXPECT_EQ(GameTime::getUsedTime(), 0);
  EXPECT_EQ(text(slot("huowu", 1, "price")) + text(slot("huowu", 2, "price")), prices);

  for (auto name : BottomBar::kWorkButtons) ASSERT_TRUE(h->tap(name)) << name;
  ASSERT_TRUE(h->tap(slot("huowu", 1)));
  EXPECT_EQ(clicks(), before) << "work buttons and slots are silent outside PLAY too";
  EXPECT_FALSE(BuyItemsDialog::isDialogShown());
}

TEST_F(MainSceneTest, InTutorialModeBeforeItsMarketStepThePressOnlyClicks) {
  enter();
  startRun();
  // Tutorial mode is switched on after startRun(), with the run already in play. Unlike the paused
  // case, the press is heard, but neither the week nor the prices move.
  TeachState::set(true);
  const std::string prices = text(slot("huowu", 1, "price")) + text(slot("huowu", 5, "price"));
  const int before = clicks();
  ASSERT_TRUE(h->tap("Button_shichang"));
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_EQ(text("Label_shijian"), "0/52");
  EXPECT_EQ(text(slot("huowu", 1, "price")) + text(slot("huowu", 5, "price")), prices);
}

TEST_F(MainSceneTest, InPlayThePressClicksOnceAfterTheTickAndWorkButtonsClick) {
  enter();
  startRun();
  int before = clicks();
  ASSERT_TRUE(h->tap("Button_shichang"));
  EXPECT_EQ(clicks() - before, 1);
  EXPECT_EQ(text("Label_shijian"), "1/52");
  closePopups();
  // The count is taken again because closing the week's pop-ups may have clicked too.
  before = clicks();
  int closes = 0;
  for (auto name : BottomBar::kWorkButtons) {
    ASSERT_TRUE(h->tap(name)) << name;
    // Each opens its dialog over the bar; closing it (a click of its own) frees the next button.
    for (auto close : {"Button_guanbi", "Button_likai"}) {
      if (auto button = h->findForTap(close); button && h->tapAsPlayer(button)) {
        ++closes;
        break;
      }
    }
  }
  EXPECT_EQ(closes, 6);
  // Six openings and six closings make 12 clicks. A button that clicked twice, or a dialog that
  // closed silently, would change the sum.
  EXPECT_EQ(clicks() - before, 6 + closes);
}

TEST_F(MainSceneTest, TheSettingsButtonClicksAndOpensTheSettingsInEveryState) {
  enter();
  ASSERT_TRUE(h->tap("Button_settings_main"));
  // An absolute count works here because nothing has been tapped since the scene opened. After
  // startRun() the test has to compare with a fresh count instead.
  EXPECT_EQ(clicks(), 1) << "between runs";
  EXPECT_TRUE(SettingsDialog::isDialogShown());
  ASSERT_TRUE(h->tap("Button_guanbi"));
  startRun();
  const int before = clicks();
  ASSERT_TRUE(h->tap("Button_settings_main"));
  EXPECT_EQ(clicks(), before + 1) << "during a run";
  EXPECT_TRUE(SettingsDialog::isDialogShown());
}

// Window sizes a player meets, narrowest (a tall phone: 443 units) to a 16:9 desktop.
struct WindowCase {
  int width, height;
  float units;  // visible width under fixed-height scaling
};
// The view is 960 units high, so the visible width is width * 960 / height: 540 * 960 / 1170 gives
// 443.08. The other windows are 960 pixels high, and their width in units equals their width in
// pixels.
const WindowCase kWindows[] = {{540, 1170, 443.08f}, {540, 960, 540}, {720, 960, 720}, {1280, 960, 1280},
                               {1707, 960, 1707}};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one the fixture already has.
class MainSceneShapeTest : public MainSceneTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(MainSceneShapeTest, BarSpansTheWidthSettingsSitsInTheCornerAndAllFits) {
  const auto w = GetParam();
  enter(w.width, w.height);
  // Later positions are measured from this width, so a wrong scale stops the test here instead of
  // failing every check that follows.
  ASSERT_NEAR(platform::Screen::width(), w.units, 0.5f);
  auto bar = h->find(MainScene::kBottomBar);
  ASSERT_TRUE(bar);
  EXPECT_NEAR(bar->boundingBoxInWorld().width, w.units, 1.0f) << "the bar is scaled by width / 720";
  const auto settings = h->find("Button_settings_main")->boundingBoxInWorld();
  // The button's centre is 40 units from the right edge and 40 below the top: on a 1280-unit view
  // it lies at (1240, 920).
  EXPECT_NEAR(settings.x + settings.width / 2, w.units - 40, 0.5f);
  EXPECT_NEAR(settings.y + settings.height / 2, 920, 0.5f);

  // The largest amounts must fit their labels: the longest text the money format writes.
  setMoney(9e18, 9e18);
  // Commas set off just the last two groups of four digits, which makes this text 21 characters
  // long. The assertion makes sure that the layout check below really sees it.
  ASSERT_EQ(text("Label_xianjin"), "90000000000,0000,0000");
  test_support::expectScreenStandard(*h, "main screen",
                                     {.alsoInside = {"Panel_player", "Panel_market", "Panel_warehouse",
                                                     "Image_gantanhao_xinqing", "Image_gantanhao_mingsheng"}});

  // Nothing overlaps: the panels, the work buttons, the bar's button, the corner button, the week.
  std::vector<std::string> parts = {"Label_shijian", "Panel_player", "Panel_market", "Panel_warehouse",
                                    "Button_kaishi_youxi", "Button_settings_main"};
  for (auto name : BottomBar::kWorkButtons) parts.emplace_back(name);
  // Starting b at a + 1 compares each pair once and never a part with itself.
  for (std::size_t a = 0; a < parts.size(); ++a) {
    for (std::size_t b = a + 1; b < parts.size(); ++b) {
      const auto ra = h->find(parts[a])->boundingBoxInWorld();
      const auto rb = h->find(parts[b])->boundingBoxInWorld();
      // The comparisons are strict, so boxes that merely share an edge do not overlap: one ending
      // at x = 100 and one starting at 100 pass.
      const bool overlap = ra.x < rb.x + rb.width && rb.x < ra.x + ra.width && ra.y < rb.y + rb.height &&
                           rb.y < ra.y + ra.height;
      EXPECT_FALSE(overlap) << parts[a] << " overlaps " << parts[b] << " at " << w.width << "x" << w.height;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, MainSceneShapeTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) {
                           // The height belongs in the name because two windows are 540 wide, and
                           // test names within a suite must be unique.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(MainSceneTest, ResizingTheWindowKeepsTheBarAndTheCornerButtonOnTheEdges) {
  enter(720, 960);
  // The scene is not entered again, so the bar and the corner button have to follow the new width
  // by themselves. Going wide and then narrower than at the start covers growing as well as
  // shrinking.
  h->resizeWidth(1707);
  EXPECT_NEAR(h->find(MainScene::kBottomBar)->boundingBoxInWorld().width, 1707, 1.0f);
  const auto settings = h->find("Button_settings_main")->boundingBoxInWorld();
  EXPECT_NEAR(settings.x + settings.width / 2, 1707 - 40, 0.5f);
  h->resizeWidth(540);
  EXPECT_NEAR(h->find(MainScene::kBottomBar)->boundingBoxInWorld().width, 540, 1.0f);
  test_support::expectScreenStandard(*h, "main screen after resizing");
}

}  // namespace
