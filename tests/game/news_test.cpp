// News pop-ups: stacking and single-instance news, shown only in PLAY, with their pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/models/Dialogs/NewsDialog.h"
#include "app/models/Dialogs/NewsPicture.h"
#include "app/models/Dialogs/UniqueNewsDialog.h"
#include "app/models/GameConstant/GameConstant.h"
#include "app/models/GameState/GameState.h"
#include "app/models/ItemBase/ItemBase.h"
#include "platform/FileUtils.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/Layout.h"
#include "support/AppHarness.h"
#include "support/RecordingStage.h"

namespace {

using platform::Node;

// Each id doubles as the stem of a picture file: "zisha1" must lead to newTexts/zisha1.png. An id
// added here therefore needs its picture under res/ as well.
const std::vector<std::string> kStandardIds = {
    "Fangjia_zhangdie1", "Fangjia_zhangdie2", "Fangjia_zhangdie3", "Chejia_zhangdie1", "Chejia_zhangdie2",
    "Chejia_zhangdie3", "Meizi_zhangdie1", "Meizi_zhangdie2", "Meizi_zhangdie3", "yinhang_change1",
    "P2P_change1", "P2P_change2", "P2P_change3", "gupiao_change1", "gupiao_change2",
    "gupiao_change3", "gupiao_change4", "Jiankang_change1", "Jiankang_change2", "Jiankang_change3",
    "Jiankang_change4", "Mingsheng_change1", "Mingsheng_change2", "zisha1", "checkJiankang_PopAlert1",
    "checkJiankang_PopAlert2", "checkJiankang_PopAlert3", "checkMingsheng_PopAlert1",
};

class NewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stage has to be running before pop-ups are added and tapped, and the state has to be
    // PLAY or every show call would be dropped.
    harness.run(stage);
    GameState::setGamePlay();
  }
  // The pop-ups on the stage, bottom to top.
  std::vector<Node::Ptr> popups() const {
    std::vector<Node::Ptr> out;
    // A pop-up is recognised by having a Label_title beneath it, so other children, such as the
    // bare result panel in the layering test, are left out. The order of children is kept, which
    // makes back() the topmost.
    for (const auto& child : stage->children())
      if (child->findByName("Label_title")) out.push_back(child);
    return out;
  }
  static std::string text(const Node::Ptr& popup, const char* label) {
    return popup->find<platform::Label>(label)->text();
  }
  // The picture placed in a pop-up's panel ("" for none), and whether the placeholder shows.
  static std::string picture(const Node::Ptr& popup) {
    // The search starts inside Image_1, so a picture attached anywhere else in the pop-up counts
    // as none.
    auto image = popup->findByName("Image_1")->find<platform::ImageView>(NewsPicture::kName);
    return image ? image->texturePath() : "";
  }
  // Taps OK where the player sees it: on the topmost pop-up (the others have one beneath it).
  void tapTopOk() {
    // At least one pop-up must be open, since back() on an empty list is undefined. The tap goes
    // to the button's centre in world coordinates: x = 100 with width 40 gives 120.
    const auto box = popups().back()->findByName("Button_queding")->boundingBoxInWorld();
    harness.tapAt({box.x + box.width / 2, box.y + box.height / 2});
  }
  static bool placeholderShown(const Node::Ptr& popup) { return popup->findByName("Image_id")->isVisible(); }

  // Members are destroyed in reverse order, so the fixture gives up its hold on the stage before
  // the harness goes away.
  test_support::AppHarness harness;
  std::shared_ptr<test_support::RecordingStage> stage = std::make_shared<test_support::RecordingStage>();
};

TEST_F(NewsTest, NothingShowsUnlessTheRunIsInPlay) {
  GameState::setGamePause();
  NewsDialog::show(*stage, "自杀身亡", "zisha1", "", GameConstant::DialogLayer3);
  // This title and id would show a market picture in PLAY, so an empty stage here is due to the
  // paused state and not to a bad id.
  UniqueNewsDialog::show(*stage, "市场动态", std::string(ItemBase::catalogue(1).name) + "3");
  EXPECT_TRUE(popups().empty());
  EXPECT_FALSE(NewsDialog::isDialogShown());
  EXPECT_FALSE(UniqueNewsDialog::isDialogShown());
}

TEST_F(NewsTest, NewsDialogStacksAndEachClosesOnItsOwn) {
  // The shorter calls rely on default arguments: without content the text line is empty, and
  // without a layer the pop-up goes to DialogLayer1.
  NewsDialog::show(*stage, "风险", "checkJiankang_PopAlert2");
  NewsDialog::show(*stage, "心情变差", "Jiankang_change1", "心情 -5");
  NewsDialog::show(*stage, "名声变差", "Mingsheng_change1");
  auto shown = popups();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(text(shown[2], "Label_title"), "名声变差");  // the later one on top
  EXPECT_EQ(text(shown[1], "Label_neirong"), "心情 -5");
  EXPECT_EQ(text(shown[0], "Label_neirong"), "");      // missing content: an empty line
  for (const auto& p : shown) EXPECT_EQ(p->zOrder(), GameConstant::DialogLayer1);

  // Closing the top one must leave the two beneath it untouched, so the second request becomes the
  // topmost.
  tapTopOk();
  shown = popups();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(text(shown[1], "Label_title"), "心情变差");
  EXPECT_FALSE(NewsDialog::isDialogShown());  // cleared, but never consulted
  // Two pop-ups are still open, yet a further request is accepted, giving three: stacking news
  // have no single-instance check.
  NewsDialog::show(*stage, "again", "zisha1");
  EXPECT_EQ(popups().size(), 3u);
}

TEST_F(NewsTest, UniqueNewsDropsEveryRequestWhileShown) {
  UniqueNewsDialog::show(*stage, "市场动态", std::string(ItemBase::catalogue(2).name) + "1");
  // This request is lost, not queued. After OK closes the first pop-up the stage is empty, and the
  // same news has to be requested again to appear.
  UniqueNewsDialog::show(*stage, "新闻", "Fangjia_zhangdie1", "房价上涨 20%");
  ASSERT_EQ(popups().size(), 1u);
  EXPECT_EQ(text(popups()[0], "Label_title"), "市场动态");
  ASSERT_TRUE(harness.tap("Button_queding"));
  EXPECT_TRUE(popups().empty());
  EXPECT_FALSE(UniqueNewsDialog::isDialogShown());
  // Closing with OK must release the single-instance flag, otherwise no unique news could open
  // again.
  UniqueNewsDialog::show(*stage, "新闻", "Fangjia_zhangdie1", "房价上涨 20%");
  ASSERT_EQ(popups().size(), 1u);
  EXPECT_EQ(text(popups()[0], "Label_neirong"), "房价上涨 20%");
  // Stacking news still open above it.
  NewsDialog::show(*stage, "货仓信息", "", "出租成功");
  EXPECT_EQ(popups().size(), 2u);
}

TEST_F(NewsTest, EveryStandardIdPlacesItsPictureAtThePlaceholder) {
  using Show = void (*)(Stage&, const std::string&, const std::string&, const std::string&, std::optional<int>);
  // The casts pick the five-parameter signature so that both functions fit one loop. Default
  // arguments do not carry over to a function pointer, hence the explicit "" and nullopt.
  for (Show show : {static_cast<Show>(NewsDialog::show), static_cast<Show>(UniqueNewsDialog::show)}) {
    for (const auto& id : kStandardIds) {
      SCOPED_TRACE(id);
      show(*stage, "新闻", id, "", std::nullopt);
      // Exactly one pop-up per round depends on the OK tap at the end of the loop: stacking news
      // would pile up, and unique news would drop the next id.
      ASSERT_EQ(popups().size(), 1u);
      const auto popup = popups()[0];
      const std::string path = "image/MainScene/NewsDialog/newTexts/" + id + ".png";
      EXPECT_EQ(picture(popup), path);
      // A correct path string is not enough, so this also checks that the path resolves to a file.
      EXPECT_TRUE(platform::FileUtils::fullPath(path)) << "picture missing from res/";
      EXPECT_FALSE(placeholderShown(popup));
      auto image = popup->findByName(NewsPicture::kName);
      auto placeholder = popup->findByName("Image_id");
      EXPECT_EQ(image->parent(), popup->findByName("Image_1"));
      // The picture takes the placeholder's place, so their horizontal centres are compared, not
      // their left edges. The two may differ in width and still agree.
      EXPECT_EQ(image->boundingBoxInWorld().x + image->boundingBoxInWorld().width / 2,
                placeholder->boundingBoxInWorld().x + placeholder->boundingBoxInWorld().width / 2);
      ASSERT_TRUE(harness.tap("Button_queding"));
    }
  }
}

TEST_F(NewsTest, AnUnknownIdKeepsThePlaceholderAndAddsNoPicture) {
  // The last id is a goods name with "3", which has a picture under the market title. Under the
  // titles used here it must be treated as unknown.
  const std::vector<std::string> ids = {"", "no_such_news", "zisha2", std::string(ItemBase::catalogue(1).name) + "3"};
  for (const auto& id : ids) {
    SCOPED_TRACE(id);
    NewsDialog::show(*stage, "货仓信息", id, "出租成功");
    UniqueNewsDialog::show(*stage, "新闻", id, "");  // not market news: standard ids only
    // One stacking and one unique pop-up are open together, as neither class blocks the other.
    // That is also why two taps follow.
    ASSERT_EQ(popups().size(), 2u);
    for (const auto& popup : popups()) {
      EXPECT_EQ(picture(popup), "");
      EXPECT_TRUE(placeholderShown(popup));
    }
    tapTopOk();
    tapTopOk();
    EXPECT_TRUE(popups().empty());
  }
}

TEST_F(NewsTest, MarketIdsPickTheGoodsFallOrRisePicture) {
  for (int k = 1; k <= ItemBase::GOODS_COUNT; ++k) {
    const std::string name = ItemBase::catalogue(k).name;
    // The catalogue index k ends up in the file name: for k = 1, name + "1" gives die_wupin1.png
    // and name + "3" gives zhang_wupin1.png. The suffix "2" and the bare name match neither
    // direction and yield no picture.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {name + "1", "image/MainScene/NewsDialog/newTexts_shichang/die_wupin" + std::to_string(k) + ".png"},
        {name + "3", "image/MainScene/NewsDialog/newTexts_shichang/zhang_wupin" + std::to_string(k) + ".png"},
        {name + "2", ""},
        {name, ""},
    };
    for (const auto& [id, expected] : cases) {
      SCOPED_TRACE(id);
      UniqueNewsDialog::show(*stage, "市场动态", id);
      ASSERT_EQ(popups().size(), 1u);
      EXPECT_EQ(picture(popups()[0]), expected);
      if (!expected.empty()) {
        EXPECT_TRUE(platform::FileUtils::fullPath(expected)) << "picture missing from res/";
      }
      EXPECT_FALSE(placeholderShown(popups()[0]));  // market news hide it whatever the id
      ASSERT_TRUE(harness.tap("Button_queding"));
      EXPECT_TRUE(popups().empty());
    }
  }
}

TEST_F(NewsTest, StandardIdsUnderTheMarketTitleAreNotMarketNews) {
  // The title alone decides which set of ids is searched. This id has a picture under another
  // title, but under the market title it finds none, and the placeholder is hidden all the same.
  UniqueNewsDialog::show(*stage, "市场动态", "Fangjia_zhangdie1");
  EXPECT_EQ(picture(popups()[0]), "");
  EXPECT_FALSE(placeholderShown(popups()[0]));
}

TEST_F(NewsTest, DeathNewsAtDialogLayer3LiesAboveTheResult) {
  // The panel accepts touches and has no Label_title, so it stands in for the result screen
  // without being counted by popups().
  auto result = platform::Layout::fromString(R"({"root": {"type": "Panel", "name": "Panel_result", "size": [2400, 960],
                                                 "touch": true}})");
  stage->addChild(result, GameConstant::DialogLayer2);
  NewsDialog::show(*stage, "心情变差", "Jiankang_change2");  // default layer: under the result
  NewsDialog::show(*stage, "自杀身亡", "zisha1", "", GameConstant::DialogLayer3);
  const auto& children = stage->children();
  // Children are held in z-order and not in order of arrival: the first news is added after the
  // result and still comes before it.
  ASSERT_EQ(children.size(), 3u);
  EXPECT_EQ(children[0]->zOrder(), GameConstant::DialogLayer1);
  EXPECT_EQ(children[1], result);
  EXPECT_EQ(children[2]->zOrder(), GameConstant::DialogLayer3);
  EXPECT_EQ(text(children[2], "Label_title"), "自杀身亡");
  tapTopOk();  // reachable above the result
  EXPECT_EQ(stage->children().size(), 2u);
  EXPECT_EQ(stage->children().back(), result);
}

TEST_F(NewsTest, AnOpenPopupStaysWhenTheRunIsPaused) {
  UniqueNewsDialog::show(*stage, "新闻", "P2P_change2");
  // Pausing blocks new pop-ups only. One that is already open stays, and its OK button must still
  // work and release the flag.
  GameState::setGamePause();
  EXPECT_EQ(popups().size(), 1u);
  ASSERT_TRUE(harness.tap("Button_queding"));
  EXPECT_FALSE(UniqueNewsDialog::isDialogShown());
}

}  // namespace
