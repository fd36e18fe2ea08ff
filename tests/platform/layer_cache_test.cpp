// The layers kept as one picture: every frame must come out exactly as drawing the whole tree
// again would, and a kept layer is drawn again only when something in it changed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "support/AppHarness.h"
#include "support/KeptLayersCheck.h"

using namespace platform;
using test_support::AppHarness;

namespace {

Panel::Ptr panel(Color c, Rect box) {
  auto p = Panel::create(c);
  p->setAnchor({0, 0});
  p->setPosition(box.x, box.y);
  p->setSize({box.width, box.height});
  return p;
}

// A screen as the game builds one: a main layout, a dialog over a dim, and a pop-up over its own dim.
struct Screenful {
  Scene::Ptr scene = std::make_shared<Scene>();
  Node::Ptr main = Node::create(), dialog = Node::create(), popup = Node::create();
  Label::Ptr mainLabel = Label::create("第 3 周", "", 30), popupLabel = Label::create("市场动态", "", 28);
  ImageView::Ptr button = ImageView::create("image/Common/btn_gold_220x84.png");

  Screenful() {
    main->addChild(panel({40, 90, 160, 255}, {0, 0, 720, 960}));
    main->addChild(button);
    button->setPosition(300, 700);
    main->addChild(mainLabel);
    mainLabel->setPosition(360, 860);
    dialog->addChild(panel({0, 0, 0, 120}, {0, 0, 720, 960}));
    dialog->addChild(panel({250, 230, 200, 235}, {110, 300, 500, 400}));
    popup->addChild(panel({0, 0, 0, 90}, {0, 0, 720, 960}));
    popup->addChild(panel({255, 255, 255, 200}, {160, 420, 400, 160}));
    popup->addChild(popupLabel);
    popupLabel->setPosition(360, 500);
    scene->addChild(main);
    scene->addChild(dialog, 10);
    scene->addChild(popup, 20);
  }
};

class LayerCacheTest : public ::testing::Test {
 protected:
  // One frame through the cache, checked against the whole tree drawn afresh.
  void expectSameAsFullDraw(const std::string& step) { EXPECT_EQ(check.differingPixels(*s.scene), 0u) << "after: " << step; }
  void draw() { cache.draw(*s.scene, shown.ctx); }
  AppHarness h{360, 480};
  test_support::KeptLayersCheck check{360, 480};
  test_support::SoftwareOutput& shown = check.shown();
  LayerCache& cache = check.cache();
  Screenful s;
};

}  // namespace

TEST_F(LayerCacheTest, EveryFrameMatchesDrawingTheWholeTree) {
  struct Step {
    const char* what;
    std::function<void(Screenful&)> change;
  };
  const std::vector<Step> steps{
      {"the first frame", [](Screenful&) {}},
      {"nothing changed", [](Screenful&) {}},
      {"the pop-up's text changed", [](Screenful& s) { s.popupLabel->setString("翡翠宝石"); }},
      {"the pop-up grew", [](Screenful& s) { s.popup->setScale(1.05f); }},
      {"a label under the dialog changed", [](Screenful& s) { s.mainLabel->setString("第 4 周"); }},
      {"nothing changed", [](Screenful&) {}},
      {"a picture under the dialog moved", [](Screenful& s) { s.button->setPositionY(640); }},
      {"the dialog was hidden", [](Screenful& s) { s.dialog->setVisible(false); }},
      {"the dialog came back", [](Screenful& s) { s.dialog->setVisible(true); }},
      {"a picture slipped under the pop-up's text", [](Screenful& s) {
         s.popup->addChild(panel({0, 200, 200, 255}, {300, 480, 120, 60}), -1);
       }},
      {"the pop-up's text changed again", [](Screenful& s) { s.popupLabel->setString("心情低落"); }},
      {"the pop-up's text and a label under the dialog changed together", [](Screenful& s) {
         s.popupLabel->setString("大妈议论");
         s.mainLabel->setString("第 6 周");
       }},
      {"a part of the dialog hidden", [](Screenful& s) { s.dialog->children().back()->setVisible(false); }},
      {"the pop-up's text went", [](Screenful& s) { s.popupLabel->removeFromParent(); }},
      {"the pop-up closed", [](Screenful& s) { s.popup->removeFromParent(); }},
      {"a new pop-up opened between", [](Screenful& s) { s.scene->addChild(panel({200, 0, 0, 100}, {0, 0, 720, 960}), 15); }},
      {"a layer went below zero", [](Screenful& s) { s.dialog->setZOrder(-1); }},
      {"the screen faded", [](Screenful& s) { s.scene->setOpacity(0.5f); }},
      {"a redraw naming no node", [](Screenful& s) {
         s.main->setOpacity(0.8f);
         Node::markDirty();
       }},
  };
  for (const auto& step : steps) {
    step.change(s);
    expectSameAsFullDraw(step.what);
  }
}

TEST_F(LayerCacheTest, AKeptLayerIsDrawnAgainOnlyWhenSomethingInItChanged) {
  // The first frame draws everything; a picture is made once the screen stays as it is.
  for (int i = 0; i < 4; ++i) draw();
  EXPECT_EQ(cache.lastFrame().keptLayers, 3u);
  EXPECT_EQ(cache.lastFrame().layersDrawn, 0u) << "an unchanged screen is one copy";

  s.popupLabel->setString("心情低落，心情-1");
  draw();
  EXPECT_EQ(cache.lastFrame().keptLayers, 0u) << "a change somewhere new is drawn straight";
  EXPECT_EQ(cache.lastFrame().layersDrawn, 3u);
  for (const char* text : {"大妈议论，名声-1", "市场动态"}) {
    s.popupLabel->setString(text);
    draw();
  }
  EXPECT_EQ(cache.lastFrame().keptLayers, 2u);
  EXPECT_EQ(cache.lastFrame().layersDrawn, 1u) << "only the changing pop-up is drawn";

  s.mainLabel->setString("第 9 周");  // the bottom changes: nothing can be kept
  draw();
  EXPECT_EQ(cache.lastFrame().keptLayers, 0u);
  EXPECT_EQ(cache.lastFrame().layersDrawn, 3u);
}

TEST_F(LayerCacheTest, TheKeptLayersPicturesStayDecodedForTheirNextRedraw) {
  // While the picture stands in for the main layout, its button picture is not drawn; it must
  // not be released, or the next change there would decode it again.
  const std::string buttonPicture = "image/Common/btn_gold_220x84.png";
  for (int i = 0; i < 4; ++i) {
    draw();
    shown.pixels();
  }
  ASSERT_EQ(cache.lastFrame().layersDrawn, 0u);
  EXPECT_TRUE(shown.ctx.holdsPicture(buttonPicture));

  s.main->removeFromParent();  // once the layer is gone, so is its picture
  draw();
  shown.pixels();
  EXPECT_FALSE(shown.ctx.holdsPicture(buttonPicture));
}
