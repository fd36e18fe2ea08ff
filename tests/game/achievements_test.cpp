// The achievements screen: counts per tier on three tabs, rank number and title on the fourth.
#include <array>
#include <string>

#include "app/models/Chenghao/Chenghao.h"
#include "app/models/Chengjiu/Chengjiu_chezi.h"
#include "app/models/Chengjiu/Chengjiu_fangzi.h"
#include "app/models/Chengjiu/Chengjiu_meizi.h"
#include "app/models/Dialogs/ChengjiuDialog.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/Mingci/Mingci.h"
#include "config/config.h"
#include "meta_fixture.h"
#include "platform/Label.h"
#include "platform/ScrollView.h"

namespace {

// What selecting one tab should change: the visible page, the labels whose names start with
// countLabel, and the button's picture. addOne records one purchase at a tier; it is null for the
// wealth tab, so loops that call it stop before index 3.
struct TabCase {
  const char* button;
  const char* page;
  const char* countLabel;  // nullptr on the wealth page
  const char* chosen;
  const char* other;
  void (*addOne)(int);
};

// The helpers report index + 1, so tab 1 is entry 0 here and tab 4 is the wealth page.
const std::array<TabCase, 4> kTabs = {{
    {"Button_fangzi", "ScrollView_fangzi", "Label_fangzi_cnt", "_0005_fangzi_C.png", "_0004_fangzi_notC.png",
     Chengjiu_fangzi::addIndex_One},
    {"Button_chezi", "ScrollView_chezi", "Label_chezi_cnt", "_0001_chezi_C.png", "_0000_chezi_notC.png",
     Chengjiu_chezi::addIndex_One},
    {"Button_meizi", "ScrollView_meizi", "Label_meizi_cnt", "_0003_meizi_C.png", "_0002_meizi_notC.png",
     Chengjiu_meizi::addIndex_One},
    {"Button_caifubang", "ScrollView_caifubang", nullptr, "caifubang_C.png", "caifubang_notC.png", nullptr},
}};

const std::string kFolder = "image/MainScene/ChengjiuDialog/";

class AchievementsTest : public meta_test::MetaDialogTest {
 protected:
  std::string text(const std::string& label) const {
    // A missing label yields a text that matches no expected value, so the comparison fails with
    // the label's name instead of crashing on null.
    auto l = harness->find<platform::Label>(label);
    return l ? l->text() : "(no label " + label + ")";
  }
  // Which pages are visible, and which tab has its chosen picture, as tab numbers 1..4.
  std::vector<int> visiblePages() const {
    std::vector<int> out;
    for (int i = 0; i < 4; ++i)
      if (harness->find(kTabs[i].page)->isVisible()) out.push_back(i + 1);
    return out;
  }
  std::vector<int> chosenTabs() const {
    std::vector<int> out;
    for (int i = 0; i < 4; ++i) {
      auto b = harness->find<platform::Button>(kTabs[i].button);
      // Checked for chosen and unchosen tabs alike: pressing must not flash a different picture.
      EXPECT_EQ(b->normalTexture(), b->pressedTexture()) << kTabs[i].button;
      if (b->normalTexture() == kFolder + kTabs[i].chosen) {
        out.push_back(i + 1);
      } else {
        // A tab that is not chosen must carry exactly its other picture; any third one is a
        // failure.
        EXPECT_EQ(b->normalTexture(), kFolder + kTabs[i].other) << kTabs[i].button;
      }
    }
    return out;
  }
};

TEST_F(AchievementsTest, WithNothingEverBoughtEveryCountIsZeroAndTheHouseTabIsOpen) {
  ChengjiuDialog::show(*stage);
  EXPECT_EQ(layerOf("Button_likai"), GameConstant::DialogLayer1);
  // Index 3 has no count labels, so three tabs with ten tiers each give 30 labels to check.
  for (int tab = 0; tab < 3; ++tab) {
    ASSERT_TRUE(harness->tap(kTabs[tab].button));
    for (int tier = 1; tier <= 10; ++tier)
      EXPECT_EQ(text(kTabs[tab].countLabel + std::to_string(tier)), "0") << kTabs[tab].countLabel << tier;
  }
}

TEST_F(AchievementsTest, EachTabShowsItsOwnPageAndCountsAndGivesOnlyItselfTheChosenPicture) {
  // Tier t of kind k was bought k + t times, so every label has a count of its own.
  for (int k = 0; k < 3; ++k)
    for (int tier = 1; tier <= 10; ++tier)
      for (int n = 0; n < k + tier; ++n) kTabs[k].addOne(tier);
  ChengjiuDialog::show(*stage);
  EXPECT_EQ(visiblePages(), std::vector<int>{1});
  EXPECT_EQ(chosenTabs(), std::vector<int>{1});
  // The screen opens on tab 1, so this order makes each tap a real change and ends by returning to
  // the first tab.
  for (int tab : {2, 4, 3, 1}) {
    SCOPED_TRACE(kTabs[tab - 1].button);
    ASSERT_TRUE(harness->tap(kTabs[tab - 1].button));
    EXPECT_EQ(visiblePages(), std::vector<int>{tab});
    EXPECT_EQ(chosenTabs(), std::vector<int>{tab});
    // The wealth tab's countLabel is null and must not reach the string concatenation below.
    if (tab == 4) continue;
    // For tab 2, tier 3, the set-up loop used k = 1 and bought 1 + 3 = 4 times; here 2 - 1 + 3
    // gives the same 4.
    for (int tier = 1; tier <= 10; ++tier)
      EXPECT_EQ(text(kTabs[tab - 1].countLabel + std::to_string(tier)), std::to_string(tab - 1 + tier));
  }
  // The loop makes four taps with one click each, so opening the screen must not add another.
  EXPECT_EQ(effectsPlayed(config::SOUND.click), 4);
}

TEST_F(AchievementsTest, TheWealthTabShowsTheRankNumberAndTitleAsTheyStoodAtOpening) {
  Mingci::set(4321);
  ChengjiuDialog::show(*stage);
  // Taken while the rank is still 4321, so a title that depends on the rank is the one from
  // opening.
  const std::string title = Chenghao::get();
  Mingci::set(5);  // a change while the screen is open is not shown
  ASSERT_TRUE(harness->tap("Button_caifubang"));
  EXPECT_EQ(text("Label_dangqian_mingci"), "4321");
  EXPECT_EQ(text("Label_caifu_chenghao"), title);
  // Without this, an empty label would match an empty title and the check above would prove
  // nothing.
  EXPECT_FALSE(title.empty());
}

TEST_F(AchievementsTest, PressingATabAgainScrollsItsPageBackToTheStart) {
  ChengjiuDialog::show(*stage);
  auto page = harness->find<platform::ScrollView>("ScrollView_fangzi");
  ASSERT_TRUE(page);
  harness->drag({360, 300}, {360, 600});
  // If the drag had no effect, the offset would be zero before the tap and the later check would
  // pass for nothing.
  ASSERT_NE(page->scrollOffset(), (platform::Vec2{0, 0})) << "the drag did not scroll the page";
  ASSERT_TRUE(harness->tap("Button_fangzi"));
  EXPECT_EQ(page->scrollOffset(), (platform::Vec2{0, 0}));
  EXPECT_TRUE(page->isVisible());
}

TEST_F(AchievementsTest, ASecondRequestChangesNothingAndClosingMakesRoomForTheNext) {
  ChengjiuDialog::show(*stage);
  // Counted with the screen already open, so a second request must leave the number unchanged and
  // closing must lower it by exactly one.
  const auto children = stage->children().size();
  ChengjiuDialog::show(*stage);
  EXPECT_EQ(stage->children().size(), children);
  ASSERT_TRUE(harness->tap("Button_likai"));
  EXPECT_FALSE(ChengjiuDialog::isDialogShown());
  EXPECT_EQ(stage->children().size(), children - 1);
  // Bought between closing and reopening: the 1 expected below shows that the counts are read
  // afresh at each opening.
  Chengjiu_chezi::addIndex_One(7);
  ChengjiuDialog::show(*stage);
  ASSERT_TRUE(harness->tap("Button_chezi"));
  EXPECT_EQ(text("Label_chezi_cnt7"), "1");
}

}  // namespace
