// Edit boxes and scroll views.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/EditBox.h"
#include "platform/ScrollView.h"
#include "support/AppHarness.h"

using namespace platform;
using test_support::AppHarness;

namespace {

// Runs an empty scene in the harness's default 720 x 960 window, so (360, 480) is its middle.
class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override { h.run(scene); }

  EditBox::Ptr addBox(const std::string& name, Vec2 pos) {
    auto box = EditBox::create({100, 40}, "image/MainScene/BuyItemsDialog/wuhuo_button_bg.png");
    box->setName(name);
    box->setPosition(pos);
    scene->addChild(box);
    return box;
  }

  AppHarness h;
  Scene::Ptr scene = std::make_shared<Scene>();
};

}  // namespace

// The filter works on single characters and does not ask whether the whole text is a number:
// "12.5e-3+E" is accepted.
TEST_F(WidgetTest, ANumericBoxKeepsOnlyNumberCharacters) {
  auto box = addBox("num", {360, 480});
  box->setInputMode(InputMode::Numeric);
  std::vector<std::string> changes;
  box->onTextChanged([&](const std::string& t) { changes.push_back(t); });
  ASSERT_TRUE(h.tap("num"));
  ASSERT_TRUE(h.type("1a2"));
  ASSERT_TRUE(h.type("xyz"));  // nothing accepted: no event
  ASSERT_TRUE(h.type(".5e-3+E"));
  EXPECT_EQ(box->text(), "12.5e-3+E");
  // Three inputs gave two events: "1a2" arrives as one change to "12", not one per character.
  EXPECT_EQ(changes, (std::vector<std::string>{"12", "12.5e-3+E"}));
  h.backspace();
  EXPECT_EQ(box->text(), "12.5e-3+");
  box->setText("7");  // setting the text is not an edit
  // The third change came from the backspace.
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(WidgetTest, MaxLengthCountsCharactersAndBackspaceRemovesWholeOnes) {
  auto box = addBox("any", {360, 480});
  // The limit is in characters, not bytes: two Chinese characters and "a" make three characters
  // but seven bytes. Input over the limit is cut, not refused as a whole.
  box->setMaxLength(3);
  box->beginEditing();
  ASSERT_TRUE(h.type("数字ab"));
  EXPECT_EQ(box->text(), "数字a");
  h.backspace();
  h.backspace();
  EXPECT_EQ(box->text(), "数");
  // Zero means no limit. The size below is in bytes: 3 for the remaining Chinese character plus
  // 100.
  box->setMaxLength(0);
  ASSERT_TRUE(h.type(std::string(100, 'x')));
  EXPECT_EQ(box->text().size(), 3u + 100u);
}

TEST_F(WidgetTest, EditingBeginsOnATapAndEndsOnReturnOrATapElsewhere) {
  auto box = addBox("a", {360, 480});
  int began = 0, ended = 0, returned = 0;
  box->onEditingBegan([&] { ++began; });
  box->onEditingEnded([&] { ++ended; });
  box->onReturn([&] { ++returned; });
  box->setReturnKey(ReturnKey::Send);

  ASSERT_TRUE(h.tap("a"));
  EXPECT_TRUE(box->isEditing());
  EXPECT_EQ(EditBox::focused(), box);
  EXPECT_EQ(began, 1);
  // Return both reports itself and ends the editing, so the two counters rise together.
  h.pressReturn();
  EXPECT_EQ(returned, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(box->isEditing());
  EXPECT_EQ(EditBox::focused(), nullptr);

  ASSERT_TRUE(h.tap("a"));
  // The box spans x 310..410 and y 460..500, so this point is well clear of it.
  h.tapAt({50, 50});  // outside: editing ends
  EXPECT_EQ(ended, 2);
  EXPECT_FALSE(box->isEditing());
}

TEST_F(WidgetTest, OnlyOneBoxEditsAndARemovedBoxStops) {
  auto a = addBox("a", {360, 480});
  auto b = addBox("b", {360, 700});
  ASSERT_TRUE(h.tap("a"));
  // Focus moves straight from one box to the other, with no tap on empty ground in between.
  ASSERT_TRUE(h.tap("b"));
  EXPECT_FALSE(a->isEditing());
  EXPECT_TRUE(b->isEditing());
  ASSERT_TRUE(h.type("9"));
  EXPECT_EQ(a->text(), "");
  EXPECT_EQ(b->text(), "9");

  int ended = 0;
  b->onEditingEnded([&] { ++ended; });
  // Removal in the middle of an edit must still run the ended callback and clear the focus, or
  // later typing would go to a box that is no longer in the scene.
  b->removeFromParent();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(EditBox::focused(), nullptr);
  // The failure raised by type() is the expected result here; the macro catches it and checks its
  // text.
  EXPECT_NONFATAL_FAILURE(h.type("1"), "no edit box");
}

namespace {

// A 300 x 200 vertical list, its top-left at (210, 580), holding ten 60-unit rows of buttons.
struct List {
  ScrollView::Ptr view = ScrollView::create();
  // Round brackets give ten counters at zero, one per row.
  std::vector<int> clicks = std::vector<int>(10);
};

std::shared_ptr<List> addList(const Scene::Ptr& scene) {
  auto list = std::make_shared<List>();
  list->view->setName("list");
  list->view->setSize({300, 200});
  list->view->setPosition(360, 480);
  // 600 units of content in a view 200 high leave a scroll range of 0..400.
  list->view->setInnerSize({300, 600});
  for (int i = 0; i < 10; ++i) {
    auto b = Button::create();
    b->setName("row" + std::to_string(i));
    b->setSize({280, 56});
    // Row 0 is at the top: its centre is at y 570 of the content, row 1 at 510, row 9 at 30.
    // Unscrolled, the view shows content y 400..600, which puts row 0 at scene y 550.
    b->setPosition(150, 600 - 30 - 60 * i);
    // The list holds the view, which holds the buttons and their callbacks. A shared pointer in
    // the callback would close that circle and the list would never be freed.
    std::weak_ptr<List> w = list;
    b->onClick([w, i] { if (auto l = w.lock()) ++l->clicks[i]; });
    list->view->addContent(b);
  }
  scene->addChild(list->view);
  return list;
}

}  // namespace

TEST_F(WidgetTest, AShortTapOnAScrollViewReachesTheRow) {
  auto list = addList(scene);
  ASSERT_TRUE(h.tap("row1"));
  EXPECT_EQ(list->clicks[1], 1);
  // A row scrolled out of the window cannot be touched through it.
  EXPECT_NONFATAL_FAILURE(h.tap("row5"), "row5");
  // Unscrolled, row 5 has its centre at scene y 250, below the list's lower edge at 380.
  EXPECT_EQ(list->clicks[5], 0);
}

TEST_F(WidgetTest, DraggingScrollsWithinTheRangeAndCancelsTheRow) {
  auto list = addList(scene);
  auto row0 = list->view->find<Button>("row0");
  // Drag up by 150 starting on row 0: a scroll, not a click.
  h.drag({360, 550}, {360, 700});
  EXPECT_EQ(list->clicks[0], 0);
  // The content follows the finger one to one: 150 units of travel give an offset of 150. Row 4
  // rises from y 310 to 460, inside the view.
  EXPECT_FLOAT_EQ(list->view->scrollOffset().y, 150);
  EXPECT_FALSE(row0->isPressed());
  ASSERT_TRUE(h.tap("row4"));  // now in view
  EXPECT_EQ(list->clicks[4], 1);

  h.drag({360, 400}, {360, 900});  // far beyond the end
  EXPECT_FLOAT_EQ(list->view->scrollOffset().y, 400);  // 600 inner - 200 view
  // 470 units downwards from an offset of 400 would give -70; it stops at 0.
  h.drag({360, 570}, {360, 100});
  EXPECT_FLOAT_EQ(list->view->scrollOffset().y, 0);
  h.drag({360, 500}, {100, 500});  // sideways: a vertical list does not move
  EXPECT_FLOAT_EQ(list->view->scrollOffset().x, 0);

  // Setting the offset from code is held to the same range as dragging.
  list->view->setScrollOffset({0, 1000});
  EXPECT_FLOAT_EQ(list->view->scrollOffset().y, 400);
}

TEST_F(WidgetTest, AWigglingTapStillClicks) {
  auto list = addList(scene);
  // Sent by hand because tap() never moves the finger. The move is 3 by 4, so 5 units long, and
  // must neither scroll the list nor cancel the click.
  h.app().touchBegan({360, 550});
  h.app().touchMoved({363, 554});
  h.app().touchEnded({363, 554});
  EXPECT_EQ(list->clicks[0], 1);
  EXPECT_FLOAT_EQ(list->view->scrollOffset().y, 0);
}
