// The tutorial on a first launch ever, played on the real main screen as a player plays it: every
// step shows its page, only the control a step waits for moves it on, and each step leaves the
// run where it should be. A second launch shows no tutorial.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/MyApp/MyApp.h"
#include "app/models/GameData/GameData.h"
#include "app/models/GameDataRW/GameDataRW.h"
#include "app/models/GameTime/GameTime.h"
#include "app/models/WarehouseBgData/WarehouseBgData.h"
#include "app/models/WarehouseBgData/Warehouse_ItemsCnt.h"
#include "app/scenes/MainSceneSub/BottomBar.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "support/ScreenStandard.h"
#include "tutorial_fixture.h"

namespace {

using tutorial_test::FirstLaunch;

const std::vector<int> kWeekOnePrices = {1342, 291, 558, 89, 11672};
const std::vector<int> kWeekTwoPrices = {3759, 76, 771, 112, 10231};

std::vector<int> marketPrices() {
  std::vector<int> out;
  for (int i = 1; i <= 5; ++i)
    if (auto item = MarketBgData::getIndex_I_Item(i)) out.push_back(item->getPrice());
  return out;
}

// The market lists goods 1 to 5 of the catalogue, in catalogue order.
bool listsTheFirstFiveGoods() {
  const std::vector<ItemBase::Ptr> firstFive = {
      MarketBgData::Item_1_huangjin_data, MarketBgData::Item_2_siliaoji_data, MarketBgData::Item_3_fangdumianju_data,
      MarketBgData::Item_4_zhuanjiyindou_data, MarketBgData::Item_5_guochanjiche_data};
  for (int i = 1; i <= 5; ++i)
    if (MarketBgData::getIndex_I_Item(i) != firstFive[i - 1]) return false;
  return true;
}

int heldCount(int slot) { return Warehouse_ItemsCnt::getCnt_Index_I(slot).value_or(0); }

// What a stray tap must not change.
struct Snapshot {
  std::string page;
  int usedWeeks;
  double cash;
  int held;
  std::size_t layers;  // a dialog opened adds one
  bool operator==(const Snapshot&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Snapshot& s) {
  return out << "{" << s.page << ", week " << s.usedWeeks << ", cash " << s.cash << ", held " << s.held << ", "
             << s.layers << " layers}";
}

class TutorialTest : public ::testing::Test, public FirstLaunch {
 protected:
  Snapshot snapshot() const {
    return {page(), GameTime::getUsedTime(), PlayerMoney::getPlayerMoney(), heldCount(1), scene->children().size()};
  }

  // Taps, where a player would, the main-screen controls that the current step does not wait for;
  // none may move the tutorial, the run or open anything.
  void strayTapsChangeNothing(const std::vector<std::string>& controls) {
    for (const auto& name : controls) {
      SCOPED_TRACE("stray tap on " + name);
      auto node = scene->findByName(name);
      ASSERT_TRUE(node);
      const auto before = snapshot();
      const auto box = node->boundingBoxInWorld();
      h.tapAt({box.x + box.width / 2, box.y + box.height / 2});
      EXPECT_EQ(snapshot(), before);
    }
  }

  std::string weekLabel() const { return h.find<platform::Label>("Label_shijian")->text(); }
  // How many of the six work buttons are enabled.
  int workButtonsOn() const {
    int on = 0;
    for (auto name : BottomBar::kWorkButtons)
      if (auto b = scene->find<platform::Button>(name); b && b->isEnabled()) ++on;
    return on;
  }
};

// The work buttons included: the tutorial run keeps them off, so that its money and holds stay
// what its purchase needs.
const std::vector<std::string> kStrays = {"Button_shichang",    "Label_huowu_2_name", "Label_huowu_5_name",
                                          "Label_wuhuo_1_name", "Label_wuhuo_2_name", "Button_yinhang",
                                          "Button_yiyuan",      "Button_zhongjie",    "Button_kanfangzi",
                                          "Button_paomeizi",    "Button_xuanchezi"};

std::vector<std::string> straysBut(const std::string& waitedFor) {
  std::vector<std::string> out;
  for (const auto& s : kStrays)
    if (s != waitedFor) out.push_back(s);
  return out;
}

TEST_F(TutorialTest, TaughtFromTheFirstPageToTheEndAsAPlayer) {
  // Step 1, saved as offered before the player answers.
  EXPECT_EQ(page(), "TeachScene_1");
  EXPECT_TRUE(TeachState::get());
  EXPECT_TRUE(TeachShown::get());
  EXPECT_EQ(GameData().value("teach_shown", false), true);
  ASSERT_TRUE(platform::SaveFacility::load());
  EXPECT_EQ(platform::SaveFacility::load()->value("teach_shown", false), true);
  strayTapsChangeNothing({"Button_kaishi_youxi", "Button_shichang", "Label_huowu_1_name"});
  ASSERT_TRUE(tapTop("Button_butaiqingchu"));

  // Step 2: the start button under the page opens the start dialog.
  EXPECT_EQ(page(), "TeachScene_2");
  strayTapsChangeNothing({"Label_huowu_1_name", "Button_yinhang", "Button_paomeizi"});
  ASSERT_TRUE(tapTop("Button_kaishi_youxi"));
  EXPECT_EQ(page(), "TeachScene_3");
  ASSERT_TRUE(dialogOpen("Button_quxiao_youxi"));

  // Step 3: the cancel is silent and inert; the start starts the tutorial run.
  const int clicksBefore = clicks();
  ASSERT_TRUE(tapTop("Button_quxiao_youxi"));
  EXPECT_EQ(clicks(), clicksBefore);
  EXPECT_TRUE(dialogOpen("Button_quxiao_youxi"));
  EXPECT_EQ(page(), "TeachScene_3");
  ASSERT_TRUE(tapTop("Button_kaishi_youxi"));
  EXPECT_FALSE(dialogOpen("Button_quxiao_youxi"));
  EXPECT_TRUE(GameState::isInPlay());
  EXPECT_TRUE(listsTheFirstFiveGoods());
  EXPECT_EQ(marketPrices(), kWeekOnePrices);
  EXPECT_EQ(GameTime::getUsedTime(), 0);
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 5000);
  EXPECT_EQ(workButtonsOn(), 0) << "the tutorial run keeps the work buttons off";

  // Step 4: a tap anywhere turns the page, even on the market button, and passes no week.
  EXPECT_EQ(page(), "TeachScene_4");
  auto market = scene->findByName("Button_shichang");
  const auto mbox = market->boundingBoxInWorld();
  h.tapAt({mbox.x + mbox.width / 2, mbox.y + mbox.height / 2});
  EXPECT_EQ(GameTime::getUsedTime(), 0);

  // Step 5: only market slot 1 buys.
  EXPECT_EQ(page(), "TeachScene_5");
  strayTapsChangeNothing(straysBut("Label_huowu_1_name"));
  ASSERT_TRUE(tapTop("Label_huowu_1_name"));
  ASSERT_TRUE(dialogOpen("Button_mairu"));
  ASSERT_TRUE(tapTop("Button_mairu"));  // prefilled with what 5000 buys: 3
  EXPECT_FALSE(dialogOpen("Button_mairu"));
  ASSERT_EQ(WarehouseBgData::getIndex_I_Item(1), MarketBgData::Item_1_huangjin_data);
  EXPECT_EQ(heldCount(1), 3);
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 5000 - 3 * 1342);

  // Step 6: the warehouse does not sell yet; the market button passes the tutorial week.
  EXPECT_EQ(page(), "TeachScene_6");
  strayTapsChangeNothing({"Label_wuhuo_1_name", "Label_huowu_3_name", "Button_zhongjie", "Button_yiyuan"});
  ASSERT_TRUE(tapTop("Button_shichang"));
  EXPECT_EQ(GameTime::getUsedTime(), 1);
  EXPECT_EQ(weekLabel(), "1/52");
  EXPECT_TRUE(listsTheFirstFiveGoods());
  EXPECT_EQ(marketPrices(), kWeekTwoPrices);
  closeMessages();

  // Step 7: the market button only clicks now; warehouse slot 1 sells.
  EXPECT_EQ(page(), "TeachScene_7");
  strayTapsChangeNothing(straysBut("Label_wuhuo_1_name"));
  ASSERT_TRUE(tapTop("Label_wuhuo_1_name"));
  ASSERT_TRUE(dialogOpen("Button_maichu"));
  ASSERT_TRUE(tapTop("Button_maichu"));  // prefilled with all that is held
  EXPECT_FALSE(dialogOpen("Button_maichu"));
  EXPECT_EQ(WarehouseBgData::getIndex_I_Item(1), nullptr);
  EXPECT_EQ(PlayerMoney::getPlayerMoney(), 5000 - 3 * 1342 + 3 * 3759);

  // Steps 8 to 13 go on at a tap, which acts on nothing under them.
  for (int step = 8; step <= TeachPages::kLastStep; ++step) {
    EXPECT_EQ(page(), "TeachScene_" + std::to_string(step));
    const double cash = PlayerMoney::getPlayerMoney();
    ASSERT_TRUE(tapTop("Button_all_bg"));
    EXPECT_EQ(GameTime::getUsedTime(), 1);
    EXPECT_EQ(PlayerMoney::getPlayerMoney(), cash);
  }

  // The end page: tutorial over, run paused, the start button back, the week still shown.
  EXPECT_EQ(page(), "TeachScene_jieshu");
  ASSERT_TRUE(tapTop("Button_haode"));
  EXPECT_EQ(page(), "");
  EXPECT_FALSE(TeachState::get());
  EXPECT_FALSE(GameState::isInPlay());
  EXPECT_TRUE(scene->findByName("Button_kaishi_youxi")->isVisible());
  EXPECT_FALSE(scene->findByName("Button_shichang")->isVisible());
  EXPECT_EQ(weekLabel(), "1/52");

  // A real run follows: the start dialog's start rolls a fresh market and passes weeks normally.
  ASSERT_TRUE(tapTop("Button_kaishi_youxi"));
  ASSERT_TRUE(tapTop("Button_kaishi_youxi"));
  EXPECT_TRUE(GameState::isInPlay());
  EXPECT_EQ(GameTime::getUsedTime(), 0);
  EXPECT_EQ(page(), "");
  EXPECT_EQ(workButtonsOn(), 6);
  ASSERT_TRUE(tapTop("Button_shichang"));
  EXPECT_EQ(GameTime::getUsedTime(), 1);
  closeMessages();
  ASSERT_TRUE(tapTop("Label_huowu_2_name"));  // every slot buys again
  EXPECT_TRUE(dialogOpen("Button_mairu"));
}

TEST_F(TutorialTest, SkippedAtTheFirstPageNoRunIsStarted) {
  ASSERT_TRUE(tapTop("Button_dangranzhidao"));
  EXPECT_EQ(page(), "TeachScene_jieshu");
  strayTapsChangeNothing({"Button_kaishi_youxi", "Button_settings_main"});
  ASSERT_TRUE(tapTop("Button_haode"));
  EXPECT_EQ(page(), "");
  EXPECT_FALSE(TeachState::get());
  EXPECT_FALSE(GameState::isInPlay());
  EXPECT_EQ(weekLabel(), "0/52");
  EXPECT_TRUE(scene->findByName("Button_kaishi_youxi")->isVisible());
  EXPECT_TRUE(TeachShown::get());
}

TEST_F(TutorialTest, MarketButtonBeforeStepSixOnlyClicks) {
  ASSERT_TRUE(tapTop("Button_butaiqingchu"));
  ASSERT_TRUE(tapTop("Button_kaishi_youxi"));
  ASSERT_TRUE(tapTop("Button_kaishi_youxi"));
  ASSERT_TRUE(tapTop("Button_all_bg"));
  ASSERT_EQ(page(), "TeachScene_5");
  const int before = clicks();
  ASSERT_TRUE(tapTop("Button_shichang"));
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_EQ(GameTime::getUsedTime(), 0);
  EXPECT_EQ(marketPrices(), kWeekOnePrices);
  EXPECT_EQ(page(), "TeachScene_5");
}

TEST_F(TutorialTest, ASecondPurchaseAtStepSixNeitherSkipsNorRepeatsIt) {
  ASSERT_TRUE(tapTop("Button_butaiqingchu"));
  ASSERT_TRUE(tapTop("Button_kaishi_youxi"));
  ASSERT_TRUE(tapTop("Button_kaishi_youxi"));
  ASSERT_TRUE(tapTop("Button_all_bg"));
  ASSERT_TRUE(tapTop("Label_huowu_1_name"));
  ASSERT_TRUE(tapTop("Button_mairu"));
  ASSERT_EQ(page(), "TeachScene_6");
  // 974 left buys no more gems; the box's count is what is typed.
  ASSERT_TRUE(tapTop("Label_huowu_1_name"));
  ASSERT_TRUE(dialogOpen("Button_mairu"));
  ASSERT_TRUE(tapTop("Button_guanbi"));
  EXPECT_EQ(pages(), std::vector<std::string>{"TeachScene_6"});
  EXPECT_EQ(heldCount(1), 3);
}

TEST_F(TutorialTest, ASecondLaunchShowsNoTutorial) {
  ASSERT_EQ(page(), "TeachScene_1");
  // The next launch: every module starts afresh, reads the save and builds a new main screen.
  TeachShown::set(false);
  TeachState::set(false);
  for (int p = 1; p <= TeachPages::kEndPage; ++p) TeachPages::setShown(p, false);
  GameState::setGamePause();
  GameDataRW::readAllData();
  EXPECT_TRUE(TeachShown::get());
  scene = MainScene::create();
  h.run(scene);
  EXPECT_EQ(pages(), std::vector<std::string>{});
  EXPECT_FALSE(TeachState::get());
  ASSERT_TRUE(tapTop("Button_kaishi_youxi"));
  ASSERT_TRUE(tapTop("Button_kaishi_youxi"));
  EXPECT_EQ(pages(), std::vector<std::string>{});
  EXPECT_FALSE(listsTheFirstFiveGoods() && marketPrices() == kWeekOnePrices);
}


// The taught path as a table: the page, its marker and the main-screen control that marker names
// (empty: none, or a control not on the main screen), and how the player leaves the page.
struct PathStep {
  const char* page;
  const char* marker;
  const char* control;
  std::vector<const char*> taps;
};

const std::vector<PathStep> kPath = {
    {"TeachScene_1", "", "", {"Button_butaiqingchu"}},
    {"TeachScene_2", "Image_kaishi_youxi", "Button_kaishi_youxi", {"Button_kaishi_youxi"}},
    {"TeachScene_3", "Image_kaishi", "", {"Button_kaishi_youxi"}},
    {"TeachScene_4", "Image_dianji_pingmu", "", {"Button_all_bg"}},
    {"TeachScene_5", "Image_mairu", "Label_huowu_1_name", {"Label_huowu_1_name", "Button_mairu"}},
    {"TeachScene_6", "Image_shichang_diaoyan", "Button_shichang", {"Button_shichang"}},
    {"TeachScene_7", "Image_maichu", "Label_wuhuo_1_name", {"Label_wuhuo_1_name", "Button_maichu"}},
    {"TeachScene_8", "Image_dianji_pingmu", "", {"Button_all_bg"}},
    {"TeachScene_9", "Image_dianji_pingmu", "", {"Button_all_bg"}},
    {"TeachScene_10", "Image_dianji_pingmu", "", {"Button_all_bg"}},
    {"TeachScene_11", "Image_dianji_pingmu", "", {"Button_all_bg"}},
    {"TeachScene_12", "Image_dianji_pingmu", "", {"Button_all_bg"}},
    {"TeachScene_13", "Image_dianji_pingmu", "", {"Button_all_bg"}},
    {"TeachScene_jieshu", "", "", {"Button_haode"}},
};

class TutorialScreenTest : public ::testing::TestWithParam<int>, public FirstLaunch {
 protected:
  TutorialScreenTest() : FirstLaunch(GetParam()) {}
};

platform::Vec2 centreOf(const platform::Node& node) {
  const auto box = node.boundingBoxInWorld();
  return {box.x + box.width / 2, box.y + box.height / 2};
}

// Every page at both ends of the supported widths: texts that fit their boxes, the caption,
// the marker and the buttons inside the visible width, and each marker on the control it names.
TEST_P(TutorialScreenTest, EveryPageMeetsTheScreenStandardWithItsMarkerOnItsControl) {
  for (const PathStep& step : kPath) {
    SCOPED_TRACE(step.page);
    closeMessages();
    ASSERT_EQ(page(), step.page);
    std::vector<std::string> inside = {"Image_caption", "Image_kuang"};
    if (*step.marker) inside.emplace_back(step.marker);
    test_support::expectScreenStandard(h, step.page, {.alsoInside = inside, .mayCrossEdge = {"Button_all_bg"}});
    if (*step.control) {
      auto marker = scene->findByName(step.page)->findByName(step.marker);
      auto control = scene->findByName(step.control);
      ASSERT_TRUE(marker && control);
      EXPECT_NEAR(centreOf(*marker).x, centreOf(*control).x, 1.0f);
      EXPECT_NEAR(centreOf(*marker).y, centreOf(*control).y, 1.0f);
    }
    for (const char* name : step.taps) ASSERT_TRUE(tapTop(name)) << name;
  }
  EXPECT_EQ(page(), "");
}

INSTANTIATE_TEST_SUITE_P(Widths, TutorialScreenTest, ::testing::Values(540, 720, 1707));


// A new user's very first launch: the title, the introduction skipped, the first sign-in reward,
// and the main screen opens under the tutorial's first page.
TEST(TutorialFirstLaunch, AfterTheSignInTheMainScreenOpensUnderStepOne) {
  test_support::TempFolder folder;
  auto audio = std::make_shared<platform::RecordingAudioBackend>();
  platform::Audio::setBackend(audio);
  platform::SaveFacility::init(saveCallback, "data.txt", std::string(build_settings::kSaveFacilityKey));
  test_support::AppHarness h;
  MyApp::registerScenes(h.app());
  GameDataRW::readAllData();
  h.app().enterScene("TitleScene");
  h.advance(0.5f);
  ASSERT_TRUE(h.tap("Button_kaishi"));
  h.advance(0.5f);
  ASSERT_TRUE(h.tap("Button_tiaoguo"));
  h.advance(0.5f);
  ASSERT_TRUE(h.tap("Button_queding"));  // the first day's reward
  h.advance(0.5f);
  auto scene = std::dynamic_pointer_cast<MainScene>(h.scene());
  ASSERT_TRUE(scene) << "not on the main screen";
  ASSERT_TRUE(scene->findByName("TeachScene_1"));
  EXPECT_TRUE(TeachState::get());
  ASSERT_TRUE(h.tap("Button_butaiqingchu"));
  EXPECT_TRUE(scene->findByName("TeachScene_2"));
}

}  // namespace
