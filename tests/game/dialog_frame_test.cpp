// The frame shared by every dialog: layout by module name, centring on any screen width, the
// layer, the corner rule, buttons that click first, and closing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/models/Dialogs/DialogFrame.h"
#include "app/models/Dialogs/NumericEntryBox.h"
#include "app/models/GameConstant/GameConstant.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Label.h"
#include "support/AppHarness.h"
#include "support/RecordingStage.h"

namespace {

// The parameter is the window width, and each test below runs once for every width in the list.
// The height stays at 960, so one pixel equals one unit and positions can be compared directly.
class DialogFrameTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    // The recording backend goes in before the stage runs, so clicks() can count every sound
    // played from then on.
    platform::Audio::setBackend(audio);
    harness.run(stage);
  }
  int clicks() const {
    int n = 0;
    // Adds the result of the comparison, 1 or 0, so only the exact click sound is counted and
    // other audio calls are passed over.
    for (const auto& call : audio->calls()) n += call == "playEffect sound/click.mp3";
    return n;
  }

  // Members are built in this order and destroyed in reverse, so the harness exists before the
  // stage and its own destructor runs after these handles are released.
  test_support::AppHarness harness{GetParam(), 960};
  std::shared_ptr<platform::RecordingAudioBackend> audio = std::make_shared<platform::RecordingAudioBackend>();
  std::shared_ptr<test_support::RecordingStage> stage = std::make_shared<test_support::RecordingStage>();
};

// Narrow, standard and wide screens (window pixels; the height fills 960 units).
INSTANTIATE_TEST_SUITE_P(ScreenWidths, DialogFrameTest, ::testing::Values(540, 720, 1280));

TEST_P(DialogFrameTest, OpensTheModulesLayoutCentredOnTheStageAtItsLayer) {
  EXPECT_FLOAT_EQ(platform::Screen::width(), static_cast<float>(GetParam()));
  EXPECT_EQ(DialogFrame::layoutPath("NewsDialog"), "image/UI_json/NewsDialog/NewsDialog.json");
  auto root = DialogFrame::open(*stage, "ErrorDialog", GameConstant::DialogLayer2);
  EXPECT_EQ(root->parent(), stage);
  EXPECT_EQ(root->zOrder(), GameConstant::DialogLayer2);
  // The label belongs to the ErrorDialog layout, so finding it shows that the module name really
  // chose the file and that root is not just an empty node.
  ASSERT_TRUE(root->findByName("Label_error")) << "not the ErrorDialog layout";
  // The 720-unit layout's middle lies on the screen's middle.
  EXPECT_FLOAT_EQ(root->convertToWorldSpace({360, 0}).x, platform::Screen::cx());
  // The offset may be negative: a width of 540 gives 270 - 360 = -90, 720 gives 0 and 1280 gives
  // 280. On a narrow screen both sides of the layout therefore hang over the edge equally.
  EXPECT_FLOAT_EQ(root->position().x, platform::Screen::cx() - 360);
}

TEST_P(DialogFrameTest, ACornerControlStaysInTheTopRightCornerOnAnyWidth) {
  auto root = DialogFrame::open(*stage, "ErrorDialog", GameConstant::DialogLayer1);
  auto control = platform::Node::create();
  // The corner is given in the root's coordinates, which shift with the centring. At 1280 the root
  // starts at x 280, so world x 1240 is local x 960; a fixed layout position would drift away from
  // the corner.
  control->setPosition(DialogFrame::topRightCorner());
  root->addChild(control);
  const auto world = root->convertToWorldSpace(control->position());
  EXPECT_FLOAT_EQ(world.x, platform::Screen::right() - 40);
  EXPECT_FLOAT_EQ(world.y, platform::Screen::top() - 40);
}

TEST_P(DialogFrameTest, ButtonsClickFirstAndTheCloserRemovesRootAndTheEntryBox) {
  auto root = DialogFrame::open(*stage, "ErrorDialog", GameConstant::DialogLayer1);
  // As the buy dialog does: the entry box lies on the scene, above the dialog.
  platform::Node::Ptr extra = NumericEntryBox::create(*stage, {platform::Screen::cx(), platform::Screen::cy() - 7});
  std::weak_ptr<platform::Node> weakRoot = root, weakExtra = extra;
  std::vector<std::string> order;
  // The callback stores the click count at the moment it runs, so the text "clicks 1" proves that
  // the sound came before the closing.
  DialogFrame::wireCloseButton(root, "Button_queding", [&] { order.push_back("closed, clicks " + std::to_string(clicks())); },
                               {extra});
  // The test gives up its own handles before the tap. If the handler held the root strongly, root,
  // button and handler would keep each other alive and the weak pointers would not expire.
  root.reset();
  extra.reset();
  ASSERT_TRUE(harness.tap("Button_queding"));
  EXPECT_EQ(order, std::vector<std::string>{"closed, clicks 1"});
  // Nothing else kept them alive: the button's handler held weak links only.
  EXPECT_TRUE(weakRoot.expired());
  EXPECT_TRUE(weakExtra.expired());
  EXPECT_EQ(harness.find("Button_queding"), nullptr);
  EXPECT_TRUE(stage->children().empty()) << "something left floating over the scene";
}

TEST_P(DialogFrameTest, ACloserRunTwiceOrAfterItsNodesAreGoneDoesNoHarm) {
  auto root = DialogFrame::open(*stage, "ErrorDialog", GameConstant::DialogLayer1);
  int closed = 0;
  auto close = DialogFrame::closer(root, [&] { ++closed; });
  close();
  root.reset();
  close();
  // The callback runs on both calls; only the node removal has nothing left to do the second time.
  // Code passed as the callback must therefore bear being run twice.
  EXPECT_EQ(closed, 2);
  EXPECT_TRUE(stage->children().empty());
}

TEST_P(DialogFrameTest, AMissingLayoutOrNodeDoesNotCrash) {
  auto root = DialogFrame::open(*stage, "NoSuchDialog", GameConstant::DialogLayer1);
  // Without a layout, open still returns a node attached to the stage, so callers can go on with
  // it. The label and button helpers then skip names they cannot find, and wireButton reports that
  // with null.
  ASSERT_TRUE(root);
  EXPECT_EQ(root->parent(), stage);
  DialogFrame::setLabel(root, "Label_none", "text");
  EXPECT_EQ(DialogFrame::wireButton(root, "Button_none", [] {}), nullptr);
}

}  // namespace
