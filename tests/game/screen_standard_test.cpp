// The title, the four introduction pages, the message boxes and the news pop-ups at both ends of
// the window range (540 and 1707 wide at 960 high) and at the design width, opened at that width
// and also reached by resizing the window after they opened.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/MyApp/MyApp.h"
#include "app/models/Dialogs/ErrorBigDialog.h"
#include "app/models/Dialogs/ErrorDialog.h"
#include "app/models/Dialogs/NewsDialog.h"
#include "app/models/Dialogs/UniqueNewsDialog.h"
#include "app/models/GameState/GameState.h"
#include "platform/Audio.h"
#include "support/AppHarness.h"
#include "support/RecordingStage.h"
#include "support/ScreenStandard.h"

namespace {

using test_support::AppHarness;
using test_support::ScreenChecks;

// Everything a page of the introduction shows besides its buttons and texts.
const ScreenChecks kIntroPage{.alsoInside = {"AniPos", "Image_zhangjie", "Image_zimu", "Image_yeshu"}};
// A dialog on a bare stage: its panel must fit, the empty stage behind it is not judged.
ScreenChecks dialog(const char* panel) { return {.alsoInside = {panel, "Image_id"}, .background = false}; }

struct ScreenCase {
  const char* name;
  std::function<void(AppHarness&)> open;
  ScreenChecks checks;
};

void enterScene(AppHarness& h, const char* scene) {
  MyApp::registerScenes(h.app());
  h.app().enterScene(scene);
  h.advance(0.3f);
}

// The introduction, with the continue button tapped until `page` shows.
std::function<void(AppHarness&)> introPage(int page) {
  return [page](AppHarness& h) {
    enterScene(h, "LoginScene");
    for (int shown = 1; shown < page; ++shown) {
      ASSERT_TRUE(h.tap("Button_jixu")) << "continue on page " << shown;
      h.advance(0.5f);
    }
  };
}

// A message box or news pop-up on a bare stage, during a run (news shows only then).
std::function<void(AppHarness&)> onStage(std::function<void(Stage&)> show) {
  return [show](AppHarness& h) {
    auto stage = std::make_shared<test_support::RecordingStage>();
    h.run(stage);
    GameState::setGamePlay();
    show(*stage);
    h.advance(0.1f);
  };
}

// The longest texts the game puts into each box.
const ScreenCase kScreens[] = {
    {"Title", [](AppHarness& h) { enterScene(h, "TitleScene"); }, {.picturesInside = {"logo_text.png", "ribbon.png"}}},
    {"IntroPage1", introPage(1), kIntroPage},
    {"IntroPage2", introPage(2), kIntroPage},
    {"IntroPage3", introPage(3), kIntroPage},
    {"IntroPage4", introPage(4), kIntroPage},
    {"ErrorDialog",
     onStage([](Stage& s) { ErrorDialog::show(s, "市场中没有这种货物，你无法出售！"); }), dialog("Image_bg")},
    {"ErrorDialogWithCount",
     onStage([](Stage& s) { ErrorDialog::show(s, "你最多只买得起:" "1000000000" "个"); }), dialog("Image_bg")},
    {"ErrorBigDialog",
     onStage([](Stage& s) { ErrorBigDialog::show(s, "你去马尔代夫度假太多次了。世界那么大，试试其他的吧！"); }),
     dialog("Image_bg")},
    {"NewsDialog", onStage([](Stage& s) { NewsDialog::show(s, "100%自杀风险提示", "checkJiankang_PopAlert1", ""); }),
     dialog("Image_1")},
    {"NewsDialogNotice", onStage([](Stage& s) { NewsDialog::show(s, "货仓信息", "", "你的额外货仓已出租！"); }),
     dialog("Image_1")},
    {"UniqueNewsDialog",
     onStage([](Stage& s) {
       UniqueNewsDialog::show(s, "互联网金融周刊", "Meizi_zhangdie3", "姑娘们对男友的收入要求降低百分之10");
     }),
     dialog("Image_1")},
    {"MarketNews", onStage([](Stage& s) { UniqueNewsDialog::show(s, "市场动态", "翡翠宝石3", ""); }), dialog("Image_1")},
};

struct Param {
  const ScreenCase* screen;
  int width;
  bool resized;  // opened at 720, then the window changed to `width`
};

std::vector<Param> allParams() {
  std::vector<Param> out;
  for (const auto& screen : kScreens) {
    for (int width : {540, 720, 1707}) out.push_back({&screen, width, false});
    for (int width : {540, 1707}) out.push_back({&screen, width, true});
  }
  return out;
}

void PrintTo(const Param& p, std::ostream* os) {
  *os << p.screen->name << " at " << p.width << (p.resized ? " after a resize" : "");
}

class ScreenStandardTest : public ::testing::TestWithParam<Param> {
 protected:
  void SetUp() override { platform::Audio::setBackend(std::make_shared<platform::RecordingAudioBackend>()); }
};

TEST_P(ScreenStandardTest, MeetsTheScreenStandard) {
  const Param& p = GetParam();
  AppHarness h(p.resized ? 720 : p.width, 960);
  p.screen->open(h);
  if (p.resized) {
    h.resizeWidth(p.width);
    h.advance(0.1f);
  }
  test_support::expectScreenStandard(h, p.screen->name, p.screen->checks);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenStandardTest, ::testing::ValuesIn(allParams()), [](const auto& info) {
  const Param& p = info.param;
  return std::string(p.screen->name) + "_" + std::to_string(p.width) + (p.resized ? "_resized" : "");
});

// The parts of a background beside the design column cost memory that a window of the design
// width or narrower never shows: they are there only on wider windows, and follow resizes.
TEST_F(ScreenStandardTest, SidePartsOfBackgroundsShowOnlyOnWindowsWiderThanTheDesign) {
  for (const ScreenCase* screen : {&kScreens[0], &kScreens[1], &kScreens[4]}) {
    for (int start : {720, 1707}) {
      AppHarness h(start, 960);
      screen->open(h);
      for (int width : {start, 540, 1707, 721, 720}) {
        h.resizeWidth(width);
        for (const char* side : {"Image_bg_left", "Image_bg_right"}) {
          auto node = h.find(side);
          ASSERT_TRUE(node) << screen->name << " has no " << side;
          EXPECT_EQ(node->isVisible(), width > 720) << screen->name << " " << side << " at " << width;
        }
      }
    }
  }
}

}  // namespace
