// Random taps from a first launch, through the tutorial: taps anywhere, on any page, with any
// dialog or news open. The invariants hold after every tap, and whatever the taps left, a player
// who then does what the page asks always reaches the end of the tutorial: no page ever waits
// for a control that cannot be reached.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/models/GameTime/GameTime.h"
#include "app/models/PlayerMoney/PlayerCunkuan.h"
#include "app/models/WarehouseBgData/WarehouseBgData.h"
#include "app/models/WarehouseBgData/Warehouse_ItemsCnt.h"
#include "app/models/WarehouseBgData/Warehouse_kefang_cnt.h"
#include "app/scenes/MainSceneSub/BottomBar.h"
#include "platform/Application.h"
#include "platform/Armature.h"
#include "platform/Button.h"
#include "tutorial_fixture.h"

namespace {

using tutorial_test::FirstLaunch;

void collect(const platform::Node& node, std::vector<platform::Node::Ptr>& buttons, int& armatures) {
  for (const auto& child : node.children()) {
    if (!child->isVisible()) continue;
    if (std::dynamic_pointer_cast<platform::Armature>(child)) ++armatures;
    if (auto b = std::dynamic_pointer_cast<platform::Button>(child); b && b->isEnabled()) buttons.push_back(b);
    collect(*child, buttons, armatures);
  }
}

struct Params {
  unsigned seed;
  int width;
  int taps;  // few taps stop inside the tutorial, many run on past its end
};

class TutorialRandomTapTest : public ::testing::TestWithParam<Params>, public FirstLaunch {
 protected:
  TutorialRandomTapTest() : FirstLaunch(GetParam().width), rng(GetParam().seed) {}

  // Half the taps land on a random visible, enabled button (so that dialogs really get used),
  // half anywhere on the screen.
  void randomTap() {
    std::vector<platform::Node::Ptr> buttons;
    int armatures = 0;
    collect(*scene, buttons, armatures);
    if (!buttons.empty() && rng() % 2 == 0) {
      const auto box = buttons[rng() % buttons.size()]->boundingBoxInWorld();
      h.tapAt({box.x + box.width / 2, box.y + box.height / 2});
    } else {
      std::uniform_real_distribution<float> x(0, platform::Screen::width()), y(0, 960);
      h.tapAt({x(rng), y(rng)});
    }
  }

  void expectInvariants(const std::string& when) {
    SCOPED_TRACE(when);
    const auto shown = pages();
    if (TeachState::get()) {
      EXPECT_EQ(shown.size(), 1u) << "one page of the tutorial at a time";
      EXPECT_LE(GameTime::getUsedTime(), 1) << "the tutorial passes one week at most";
    } else {
      EXPECT_TRUE(shown.empty()) << "no page once the tutorial is over";
    }
    std::vector<platform::Node::Ptr> buttons;
    int armatures = 0;
    collect(*scene, buttons, armatures);
    EXPECT_LE(armatures, 1) << "one pointer at most";
    int barButtons = 0;
    for (auto name : {BottomBar::kStartButton, BottomBar::kMarketButton, BottomBar::kEndButton})
      if (auto b = scene->findByName(name); b && b->isVisible()) ++barButtons;
    EXPECT_EQ(barButtons, 1);
    EXPECT_GE(PlayerMoney::getPlayerMoney(), 0);
    EXPECT_GE(PlayerCunkuan::getPlayerCunkuan(), 0);
    EXPECT_GE(Warehouse_kefang_cnt::getKefangCnt(), 0);
    int kinds = 0;
    while (kinds < 6 && WarehouseBgData::getIndex_I_Item(kinds + 1)) ++kinds;
    EXPECT_LE(kinds, 5);
  }

  // Does what the page on screen asks, after dismissing whatever lies over it.
  void doWhatThePageAsks() {
    tapTop("Button_likai");  // the achievements screen, reached through the settings
    closeMessages();
    const std::string p = page();
    // Whatever dialog the random taps left open over the main screen: the buy and sell dialogs,
    // the business dialogs and their confirmations. The start dialog of step 3 stays.
    for (int i = 0; i < 10; ++i) {
      bool closed = false;
      for (auto close : {"Button_guanbi", "Button_likai", "Button_quxiao"}) closed = closed || tapTop(close);
      if (!closed) break;
      closeMessages();
    }
    if (p == "TeachScene_1") {
      EXPECT_TRUE(tapTop("Button_butaiqingchu"));
    } else if (p == "TeachScene_2" || p == "TeachScene_3") {
      EXPECT_TRUE(tapTop("Button_kaishi_youxi")) << p;
    } else if (p == "TeachScene_5") {
      EXPECT_TRUE(tapTop("Label_huowu_1_name"));
      EXPECT_TRUE(tapTop("Button_mairu"));
    } else if (p == "TeachScene_6") {
      EXPECT_TRUE(tapTop("Button_shichang"));
    } else if (p == "TeachScene_7") {
      EXPECT_TRUE(tapTop("Label_wuhuo_1_name"));
      EXPECT_TRUE(tapTop("Button_maichu"));
    } else if (p == "TeachScene_jieshu") {
      EXPECT_TRUE(tapTop("Button_haode"));
    } else {
      EXPECT_TRUE(tapTop("Button_all_bg")) << p;
    }
  }

  std::mt19937 rng;
};

TEST_P(TutorialRandomTapTest, TapsAnywhereNeverLeaveTheTutorialStuck) {
  for (int i = 0; i < GetParam().taps; ++i) {
    randomTap();
    h.advance(0.05f);
    expectInvariants("after random tap " + std::to_string(i));
    if (HasFailure()) return;
  }
  // Fourteen pages, and a few actions more for what the random taps left half done.
  for (int action = 0; action < 30 && TeachState::get(); ++action) {
    doWhatThePageAsks();
    expectInvariants("after solving step " + page());
    if (HasFailure()) return;
  }
  EXPECT_FALSE(TeachState::get()) << "still at " << page();
  EXPECT_TRUE(pages().empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialRandomTapTest,
                         ::testing::Values(Params{1, 720, 15}, Params{7, 720, 40}, Params{42, 720, 80},
                                           Params{2024, 720, 250}, Params{3, 720, 25}, Params{99, 540, 30},
                                           Params{11, 540, 250}, Params{5, 1707, 30}, Params{8, 1707, 250}),
                         [](const auto& info) {
                           return "seed" + std::to_string(info.param.seed) + "_w" + std::to_string(info.param.width) +
                                  "_taps" + std::to_string(info.param.taps);
                         });

}  // namespace
