// The screen-standard check itself, on small hand-built scenes: it must name what breaks the
// standard and stay quiet about what does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/ScrollView.h"
#include "support/AppHarness.h"
#include "support/ScreenStandard.h"

namespace {

using platform::Node;
using test_support::ScreenChecks;

// Problems that mention `name`.
std::vector<std::string> about(const std::vector<std::string>& problems, const std::string& name) {
  // The match is a plain substring search, so a bare name is also found inside a longer one. Tests
  // that mean exactly one node search for the name together with its quotes.
  std::vector<std::string> out;
  std::copy_if(problems.begin(), problems.end(), std::back_inserter(out),
               [&](const std::string& p) { return p.find(name) != std::string::npos; });
  return out;
}

class ScreenStandardCheckTest : public ::testing::Test {
 protected:
  // The window is 540 x 960 unless a derived fixture passes another width, so the x positions
  // below are chosen against an edge at 540.
  explicit ScreenStandardCheckTest(int width = 540) : h(width, 960) {}
  void SetUp() override {
    // A backdrop that fills any window, so only the nodes under test can break the standard.
    backdrop->setAnchor({0, 0});
    // Anchored at its lower left corner, it covers x 0..4000, enough for both the 540 and the 1707
    // wide window.
    backdrop->setSize({4000, 960});
    scene->addChild(backdrop, -1);
    h.run(scene);
  }
  // Puts a named node into the scene, or below `parent`, in whose coordinates `at` is then given.
  // It returns the concrete type, so a test can go on to call hide() or setTitle() on it.
  template <class T>
  std::shared_ptr<T> add(std::shared_ptr<T> node, const std::string& name, platform::Vec2 at, platform::Size size,
                         const Node::Ptr& parent = nullptr) {
    node->setName(name);
    node->setPosition(at);
    node->setSize(size);
    (parent ? parent : Node::Ptr(scene))->addChild(node);
    return node;
  }
  // Judges the scene as it stands at the call, so a test may change nodes and ask again.
  std::vector<std::string> problems(const ScreenChecks& checks = {}) {
    return test_support::screenStandardProblems(h, checks);
  }

  // Declared first so that the application is started before the scene and the backdrop are
  // created.
  test_support::AppHarness h;
  platform::Scene::Ptr scene = std::make_shared<platform::Scene>();
  platform::Panel::Ptr backdrop = platform::Panel::create({19, 38, 61, 255});
};

TEST_F(ScreenStandardCheckTest, NamesEveryControlThatCrossesAnEdge) {
  struct Case {
    const char* name;
    platform::Vec2 at;
    bool crosses;
  };
  // Positions are centres. Button_right spans x 450..550 and passes 540, Button_left starts at
  // -20, Button_top ends at 990 and Button_bottom starts at -40. Button_corner spans 440..540 by
  // 860..960: touching an edge exactly is not crossing it.
  const Case cases[] = {
      {"Button_inside", {270, 480}, false},   {"Button_right", {500, 480}, true}, {"Button_left", {30, 480}, true},
      {"Button_top", {270, 940}, true},       {"Button_bottom", {270, 10}, true}, {"Button_corner", {490, 910}, false},
  };
  for (const auto& c : cases) add(platform::Button::create(), c.name, c.at, {100, 100});
  auto found = problems();
  for (const auto& c : cases)
    EXPECT_EQ(about(found, "\"" + std::string(c.name) + "\"").size(), c.crosses ? 1u : 0u) << c.name;
}

TEST_F(ScreenStandardCheckTest, HiddenClippedAwayAndLetOffNodesAreNotJudged) {
  // Spans x 550..650, wholly outside the window, so it would be reported if it were shown. The
  // buttons under the hidden parent and on the ribbon stand at the same place.
  auto hidden = add(platform::Button::create(), "Button_hidden", {600, 480}, {100, 100});
  hidden->hide();
  auto hiddenParent = add(Node::create(), "Node_hidden", {0, 0}, {0, 0});
  add(platform::Button::create(), "Button_underHidden", {600, 480}, {100, 100}, hiddenParent);
  hiddenParent->hide();
  auto ribbon = add(Node::create(), "Image_ribbon", {0, 0}, {0, 0});
  add(platform::Button::create(), "Button_onRibbon", {600, 480}, {100, 100}, ribbon);
  // A list that scrolls its rows out of view: the row beyond the list's clip is not on screen.
  auto list = add(platform::ScrollView::create(), "ScrollView_list", {270, 480}, {400, 200});
  // In list coordinates this row spans x 950..1050 while the list shows 0..400. The next one, at
  // 150..250, is in view and must raise no problem either.
  add(platform::Button::create(), "Button_scrolledAway", {1000, 100}, {100, 100}, list);
  add(platform::Button::create(), "Button_shownRow", {200, 100}, {100, 100}, list);

  auto found = problems({.mayCrossEdge = {"Image_ribbon"}});
  // The message is evaluated on failure only, so front() is not called on an empty vector.
  EXPECT_TRUE(found.empty()) << found.front();

  // The same scene without the exemption: the button is reported now, which proves that naming its
  // parent is what let it off.
  auto all = problems();
  EXPECT_EQ(about(all, "Button_onRibbon").size(), 1u);
}

TEST_F(ScreenStandardCheckTest, MarkersAndPicturesAreJudgedWhenListed) {
  // Spans x 550..570, past the right edge; the logo below spans -120..200, past the left one.
  add(Node::create(), "AniPos", {560, 480}, {20, 20});
  add(platform::ImageView::create("image/TitleScene/btn_kaishi.png"), "Image_logo", {40, 600}, {320, 100});

  EXPECT_TRUE(problems().empty());
  // Markers are listed by node name, pictures by a part of their file name.
  auto found = problems({.alsoInside = {"AniPos"}, .picturesInside = {"btn_kaishi.png"}});
  EXPECT_EQ(about(found, "\"AniPos\"").size(), 1u);
  EXPECT_EQ(about(found, "btn_kaishi.png\" of \"Image_logo\"").size(), 1u);
  EXPECT_EQ(found.size(), 2u);
}

TEST_F(ScreenStandardCheckTest, TextMustFitItsBoxAndTheScreen) {
  const std::string digits = "image/Font/Number_font/number_gold.fnt";
  struct Case {
    const char* name;
    std::string text;
    std::string font;
    platform::Vec2 at;
    platform::Size box;
    const char* fault;  // nullptr: fits
  };
  // A box of {0, 0} sets no limit, so that text is held against the window alone. At about 28
  // units a character, 13 characters need three lines in a box 150 wide, far more than 40 high,
  // and in one line they reach some 180 units to either side of x 100.
  const Case cases[] = {
      {"Label_fits", "提示", "", {270, 700}, {200, 40}, nullptr},
      {"Label_twoLines", "第一行\n第二行", "", {270, 600}, {200, 80}, nullptr},
      {"Label_wrapsPastItsHeight", "仓库最多只能买入5种商品。", "", {270, 500}, {150, 40}, "line(s)"},
      {"Label_grownPastTheEdge", "我的逆袭人生，从今天开始！", "", {100, 400}, {0, 0}, "crosses the left edge"},
      {"Label_emptyOutside", "", "", {900, 300}, {100, 40}, nullptr},
      {"Label_digitsFit", "52", digits, {270, 300}, {120, 40}, nullptr},
      {"Label_digitsTooWide", "10,0000,0000", digits, {270, 250}, {120, 40}, "wide in a box 120 wide"},
  };
  for (const auto& c : cases) add(platform::Label::create(c.text, c.font, 28), c.name, c.at, c.box);
  // Eight characters at size 28 take about 224 units, too many for a button 120 wide.
  auto button = add(platform::Button::create(), "Button_longTitle", {270, 200}, {120, 40});
  button->setTitle("开始一局新的游戏");
  button->setTitleFont("", 28);

  auto found = problems();
  for (const auto& c : cases) {
    auto mine = about(found, "\"" + std::string(c.name) + "\"");
    if (!c.fault) {
      EXPECT_TRUE(mine.empty()) << mine.front();
    } else {
      // Must stop the test here, since the next line reads the first entry.
      ASSERT_FALSE(mine.empty()) << c.name;
      EXPECT_NE(mine.front().find(c.fault), std::string::npos) << mine.front();
    }
  }
  EXPECT_FALSE(about(found, "\"Button_longTitle\"").empty());
}

TEST_F(ScreenStandardCheckTest, TextWithoutABoxMustStayOnThePanelItIsWrittenOn) {
  // The plate spans x 170..370. The long title is centred on it and wider than 200, yet still fits
  // the 540 window, so the plate is the one thing it overruns.
  auto plate = add(Node::create(), "Image_plate", {270, 480}, {200, 60});
  add(platform::Label::create("第一章", "", 28), "Label_short", {100, 30}, {0, 0}, plate);
  add(platform::Label::create("第一章 · 一个很长很长的标题", "", 28), "Label_long", {100, 30}, {0, 0}, plate);
  auto found = problems();
  EXPECT_TRUE(about(found, "\"Label_short\"").empty());
  auto longOne = about(found, "\"Label_long\"");
  ASSERT_EQ(longOne.size(), 1u);
  EXPECT_NE(longOne.front().find("runs off \"Image_plate\""), std::string::npos) << longOne.front();
}

class WideScreenStandardCheckTest : public ScreenStandardCheckTest {
 protected:
  WideScreenStandardCheckTest() : ScreenStandardCheckTest(1707) {}
};

TEST_F(WideScreenStandardCheckTest, CatchesBlackBarsBesideADesignWideBackground) {
  backdrop->setSize({720, 960});
  // Centring leaves (1707 - 720) / 2 = 493.5 units bare on either side, hence two problems, the
  // left one first.
  backdrop->setPosition({(1707 - 720) / 2.0f, 0});
  auto found = problems();
  ASSERT_EQ(found.size(), 2u);
  EXPECT_NE(found[0].find("x 0..493"), std::string::npos) << found[0];
  EXPECT_NE(found[1].find("..1707 uncovered"), std::string::npos) << found[1];

  backdrop->setSize({1707, 960});
  backdrop->setPosition({0, 0});
  found = problems();
  EXPECT_TRUE(found.empty()) << found.front();
  // A bare stage for a dialog may skip the background.
  backdrop->hide();
  // With no backdrop the default checks complain; switching off `background` must silence them
  // completely.
  EXPECT_FALSE(problems().empty());
  EXPECT_TRUE(problems({.background = false}).empty());
}

}  // namespace
