// Layout files: the widget tree they build, the parse cache and bad input.
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/FileUtils.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Panel.h"
#include "platform/ScrollView.h"
#include "support/AppHarness.h"
#include "support/TempFolder.h"

using namespace platform;
using test_support::AppHarness;
using test_support::TempFolder;

namespace {

// Shared by the tree test and the parse-cache test. The widgets are deliberately not listed in z
// order: "ok" has z 3 and stands third, "veil" has z -1, and the rest give none.
const char* kDialog = R"({
  "size": [720, 960],
  // comments are allowed
  "root": { "type": "Node", "name": "root", "children": [
    { "type": "Panel", "name": "veil", "pos": [0, 0], "anchor": [0, 0], "size": [720, 960],
      "color": "#10203080", "touch": true, "z": -1 },
    { "type": "Image", "name": "frame", "pos": [360, 480], "size": [500, 400], "image": "no/such.png",
      "scale": 1.5, "opacity": 0.5, "somethingNew": [1, 2, 3] },
    { "type": "Button", "name": "ok", "pos": [360, 300], "size": [160, 60], "image": "b.png",
      "pressed": "b2.png", "enabled": false, "text": "确定", "fontSize": 30, "color": "#ffffff",
      "swallow": false, "z": 3 },
    { "type": "Label", "name": "msg", "pos": [360, 500], "size": [400, 100], "text": "你好",
      "font": "fonts/x.fnt", "fontSize": 0, "color": "#ff000080", "align": "left", "visible": false },
    { "type": "ScrollView", "name": "list", "pos": [360, 480], "size": [300, 200], "inner": [300, 600],
      "direction": "vertical", "children": [ { "type": "Node", "name": "row", "scale": [2, 3] } ] }
  ] }
})";

// GoogleTest builds a new fixture object for each test, so each test has its own harness and
// folder. Members are destroyed in reverse order, so the folder goes before the harness.
class LayoutTest : public ::testing::Test {
 protected:
  AppHarness h;
  TempFolder tmp;
};

}  // namespace

TEST_F(LayoutTest, BuildsTheWidgetTree) {
  // fromString takes the text itself, so neither the search paths nor a file play a part in this
  // test.
  auto root = Layout::fromString(kDialog);
  EXPECT_EQ(root->name(), "root");
  EXPECT_EQ(root->anchor(), (Vec2{0, 0}));  // the root defaults to the bottom-left anchor
  EXPECT_EQ(root->size(), (Size{720, 960}));

  auto veil = root->find<Panel>("veil");
  // The ASSERT ends the test when the lookup gives null; the lines below dereference the pointer.
  ASSERT_TRUE(veil);
  // Eight hex digits are read as red, green, blue, alpha: "#10203080" gives 0x10, 0x20, 0x30 and
  // an alpha of 0x80, which is 128 of 255.
  EXPECT_EQ(veil->color(), (Color{0x10, 0x20, 0x30, 0x80}));
  EXPECT_TRUE(veil->isTouchEnabled());
  EXPECT_EQ(veil->zOrder(), -1);

  auto frame = root->find<ImageView>("frame");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->texturePath(), "no/such.png");
  EXPECT_EQ(frame->size(), (Size{500, 400}));  // from the file, not from the (missing) picture
  // The file gives "frame" no anchor, so this is the default for a child: the centre, unlike the
  // root's corner.
  EXPECT_EQ(frame->anchor(), (Vec2{0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(frame->scaleX(), 1.5f);
  EXPECT_FLOAT_EQ(frame->opacity(), 0.5f);
  // Neither "frame" nor "ok" has a "touch" member, so the defaults show here: an image ignores
  // touches, while the button below takes them.
  EXPECT_FALSE(frame->isTouchEnabled());

  auto ok = root->find<Button>("ok");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->normalTexture(), "b.png");
  EXPECT_EQ(ok->pressedTexture(), "b2.png");
  // Disabled and touchable are separate states. "enabled": false leaves isTouchEnabled() true, as
  // checked two lines further down.
  EXPECT_FALSE(ok->isEnabled());
  EXPECT_EQ(ok->title(), "确定");
  EXPECT_TRUE(ok->isTouchEnabled());
  EXPECT_FALSE(ok->isSwallowTouches());
  EXPECT_EQ(root->children().back(), ok);  // highest z

  auto msg = root->find<Label>("msg");
  ASSERT_TRUE(msg);
  EXPECT_EQ(msg->text(), "你好");
  // No member says which kind of font it is; the label counts as a bitmap font with the .fnt path
  // it was given, and its size of 0 is kept as written.
  EXPECT_TRUE(msg->isBitmapFont());
  EXPECT_EQ(msg->fontSize(), 0);
  EXPECT_EQ(msg->color(), (Color{255, 0, 0, 0x80}));
  EXPECT_EQ(msg->align(), TextAlign::Left);
  EXPECT_FALSE(msg->isVisible());

  auto list = root->find<ScrollView>("list");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->innerSize(), (Size{300, 600}));
  auto row = list->findByName("row");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->parent(), list->container());  // scroll view children live in the container
  EXPECT_FLOAT_EQ(row->scaleY(), 3);
}

TEST_F(LayoutTest, EveryLoadBuildsFreshNodesFromOneParse) {
  // The file sits in a subfolder and is loaded by its path relative to the search path added next.
  tmp.write("ui/Dialog.json", kDialog);
  FileUtils::addSearchPath(tmp.path().string());
  auto a = Layout::load("ui/Dialog.json");
  auto b = Layout::load("ui/Dialog.json");
  ASSERT_TRUE(a->findByName("ok"));
  // These compare pointers: two loads of one path must share neither the root nor the widgets
  // below it.
  EXPECT_NE(a, b);
  EXPECT_NE(a->findByName("ok"), b->findByName("ok"));
  // Hiding a button in one tree must not show in the other. A screen can thus change its own
  // widgets without spoiling the next load of the same file.
  a->findByName("ok")->hide();
  EXPECT_TRUE(b->findByName("ok")->isVisible());

  // The file is parsed once: a changed file is seen only after the cache is cleared.
  tmp.write("ui/Dialog.json", R"({"root": {"type": "Node", "name": "changed"}})");
  // The new text has no "ok" widget at all, so finding one proves that the tree came from the
  // parse kept earlier.
  EXPECT_TRUE(Layout::load("ui/Dialog.json")->findByName("ok"));
  Layout::clearCache();
  EXPECT_EQ(Layout::load("ui/Dialog.json")->name(), "changed");
}

// Three different failures end in the same result: no file, text that breaks off in the middle,
// and valid JSON whose top level is a list and so has no "root". Only the log line tells them
// apart.
TEST_F(LayoutTest, MissingOrMalformedFilesGiveAnEmptyDesignSizedNode) {
  tmp.write("bad.json", "{ \"root\": { \"type\": \"Node\", ");
  tmp.write("noroot.json", "[1, 2]");
  FileUtils::addSearchPath(tmp.path().string());
  for (const char* path : {"absent.json", "bad.json", "noroot.json"}) {
    SCOPED_TRACE(path);
    auto n = Layout::load(path);
    // A failed load still returns a node, not null, so a caller can add it to a scene like any
    // other.
    ASSERT_TRUE(n);
    EXPECT_TRUE(n->children().empty());
    EXPECT_EQ(n->size(), (Size{720, 960}));
  }
  EXPECT_TRUE(h.logContains("absent.json"));
  EXPECT_TRUE(h.logContains("bad.json: not valid JSON"));
  EXPECT_TRUE(h.logContains("noroot.json: no \"root\""));
}

// A member of the wrong type costs only that member: the widget is built with the default in its
// place. A number out of range is treated more strictly, since there the whole widget is left out.
TEST_F(LayoutTest, WrongTypedMembersAreLoggedAndIgnored) {
  struct Case {
    const char* widget;
    const char* member;
  };
  // Each row spoils one member of a widget named "n" and names the member that the log must
  // mention. In the last row the spoiled "z" belongs to the child "k", while "n" itself is sound.
  const Case cases[] = {
      {R"({"type": "Node", "name": "n", "pos": "left"})", "pos"},
      {R"({"type": "Node", "name": "n", "size": [1]})", "size"},
      {R"({"type": "Node", "name": "n", "visible": "yes"})", "visible"},
      {R"({"type": "Node", "name": "n", "opacity": [1]})", "opacity"},
      {R"({"type": "Label", "name": "n", "color": "red"})", "color"},
      {R"({"type": "Label", "name": "n", "text": 12})", "text"},
      {R"({"type": "Label", "name": "n", "align": "middle"})", "align"},
      {R"({"type": "Button", "name": "n", "enabled": 0})", "enabled"},
      {R"({"type": "Node", "name": "n", "children": {}})", "children"},
      {R"({"type": "Node", "name": "n", "children": [{"type": "Node", "name": "k", "z": "top"}]})", "z"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.widget);
    // The log grows over all the rows, so each round measures from its own start.
    std::size_t before = h.log().size();
    auto root = Layout::fromString(std::string(R"({"root": {"type": "Node", "children": [)") + c.widget + "]}}");
    auto n = root->findByName("n");
    ASSERT_TRUE(n);  // the widget is still built
    // Both checks hold for every row, but they bite in two: "visible": "yes" must leave the node
    // visible, and "pos": "left" must leave it at (0, 0).
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(n->position(), (Vec2{0, 0}));
    // The ASSERT also guards the next line, which reads the last entry of the log.
    ASSERT_GT(h.log().size(), before);
    // The name is searched for with its quotes. A bare z could match a letter anywhere in the
    // line.
    EXPECT_NE(h.log().back().find(std::string("\"") + c.member + "\""), std::string::npos) << h.log().back();
  }
}

TEST_F(LayoutTest, UnknownMembersAreIgnoredSilentlyAndUnknownTypesBecomeNodes) {
  // An unchanged log size is the proof of silence: "future" and "tint" are unknown members on a
  // known type. An unknown type, in the second half, does write a line.
  std::size_t before = h.log().size();
  auto root = Layout::fromString(R"({"root": {"type": "Node", "future": {"x": 1},
      "children": [{"type": "Node", "name": "n", "tint": "#fff"}]}})");
  EXPECT_TRUE(root->findByName("n"));
  EXPECT_EQ(h.log().size(), before);

  auto odd = Layout::fromString(R"({"root": {"type": "Node", "children": [{"type": "Slider", "name": "s"}]}})");
  EXPECT_TRUE(odd->findByName("s"));
  EXPECT_TRUE(h.logContains("unknown widget type \"Slider\""));
}

TEST_F(LayoutTest, ResourcesAreFoundInSearchPathOrderAndAMissingOneIsLoggedOnce) {
  tmp.write("first/pic.txt", "first");
  tmp.write("second/pic.txt", "second");
  tmp.write("second/only.txt", "only");
  // Starts from an empty list, so that the count of 2 below covers just the folders added here.
  FileUtils::clearSearchPaths();
  FileUtils::addSearchPath((tmp.path() / "first").string());
  FileUtils::addSearchPath((tmp.path() / "second").string() + "/");
  // The repeated folder must keep its first place as well as not being counted. If it moved to the
  // end, pic.txt would be read from "second".
  FileUtils::addSearchPath((tmp.path() / "first").string());  // twice: no effect
  EXPECT_EQ(FileUtils::searchPaths().size(), 2u);
  // pic.txt exists in both folders and the earlier one wins; only.txt is missing from the first,
  // so the search goes on to the second.
  EXPECT_EQ(FileUtils::readFile("pic.txt"), "first");
  EXPECT_EQ(FileUtils::readFile("only.txt"), "only");

  // Two different calls ask for the same missing name, yet the log may grow by one line in total.
  std::size_t before = h.log().size();
  EXPECT_FALSE(FileUtils::fullPath("gone.png"));
  EXPECT_FALSE(FileUtils::readFile("gone.png"));
  ASSERT_EQ(h.log().size(), before + 1);
  EXPECT_NE(h.log().back().find("gone.png"), std::string::npos);
}

// Numbers far outside anything a screen uses overflow the conversions of the renderer and ask it
// for gigabytes; such a widget is refused as if it were missing, with one line saying where.
TEST_F(LayoutTest, AWidgetWithANumberOutOfRangeIsLeftOutWithOneLineNamingFileAndWidget) {
  struct Case {
    const char* type;  // one that reads the member
    const char* member;
  };
  // The rows fail for different reasons. 1e39 is beyond the largest float, about 3.4e38; -2e5 fits
  // a float but lies past the 100000 that the next test still accepts; a size of -5 is negative;
  // -3000000000 is below the smallest 32-bit integer, -2147483648.
  const Case cases[] = {
      {"Node", R"("pos": [1e39, 0])"},      {"Node", R"("pos": [0, -2e5])"},
      {"Image", R"("size": [100, 1e9])"},   {"Label", R"("size": [3e10, 40])"},
      {"Panel", R"("size": [-5, 10])"},     {"Node", R"("scale": 1e6)"},
      {"Node", R"("scale": [1, -1e7])"},    {"Node", R"("anchor": [1e30, 0.5])"},
      {"Node", R"("opacity": 7)"},          {"Label", R"("fontSize": 1e9)"},
      {"Button", R"("fontSize": -3)"},      {"ScrollView", R"("inner": [300, 1e12])"},
      {"Node", R"("z": 1000000000000)"},    {"Node", R"("z": -3000000000)"},
  };
  FileUtils::addSearchPath(tmp.path().string());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member);
    // Every round rewrites the same file name. Without this, later rounds would get the first
    // row's parse back.
    Layout::clearCache();
    // The member is pasted in as raw JSON text. "fine" stands beside the refused widget to show
    // that its siblings survive, and "kid" stands below it to show that its children do not.
    tmp.write("odd.json", std::string(R"({"root": {"type": "Node", "children": [
        {"type": "Node", "name": "fine"},
        {"type": ")") + c.type + R"(", "name": "n", )" + c.member +
                              R"(, "children": [{"type": "Label", "name": "kid"}]}]}})");
    const std::size_t before = h.log().size();
    auto root = Layout::load("odd.json");
    EXPECT_TRUE(root->findByName("fine"));
    EXPECT_FALSE(root->findByName("n"));
    EXPECT_FALSE(root->findByName("kid"));
    // Exactly one line: "kid" is dropped along with its parent without a line of its own.
    ASSERT_EQ(h.log().size(), before + 1);
    const std::string& line = h.log().back();
    EXPECT_NE(line.find("odd.json"), std::string::npos) << line;
    EXPECT_NE(line.find("\"n\""), std::string::npos) << line;
  }
}

TEST_F(LayoutTest, NumbersAtTheEdgeOfTheirRangeAreKept) {
  // The accepted side of the limits, where 100000 is still a position and 0 is still a size.
  // Scale, anchor, opacity and font size are not read back; finding "n" shows that none of them
  // got the widget refused.
  auto root = Layout::fromString(R"({"root": {"type": "Node", "children": [
      {"type": "Label", "name": "n", "pos": [-100000, 100000], "size": [100000, 0], "scale": [100, -100],
       "anchor": [-100, 100], "opacity": 0, "fontSize": 1000, "z": -1000000}]}})");
  auto n = root->findByName("n");
  ASSERT_TRUE(n);
  EXPECT_EQ(n->position(), (Vec2{-100000, 100000}));
  EXPECT_EQ(n->size(), (Size{100000, 0}));
  EXPECT_EQ(n->zOrder(), -1000000);
}

TEST_F(LayoutTest, FilesNestedTooDeepOrTooLargeAreRefusedAsIfMissing) {
  // nested(2) gives w0 as the root with w1 as its only child, and w1 has an empty list. The
  // innermost widget is therefore always w(levels - 1).
  auto nested = [](int levels) {
    std::string text = R"({"root": )";
    for (int i = 0; i < levels; ++i) text += R"({"type": "Node", "name": "w)" + std::to_string(i) + R"(", "children": [)";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text + "}";
  };
  // siblings(2) gives a root with w0 and w1 side by side. The comma goes before every entry but
  // the first, and the entries have no "type".
  auto siblings = [](int count) {
    std::string text = R"({"root": {"type": "Node", "children": [)";
    for (int i = 0; i < count; ++i) text += std::string(i ? "," : "") + R"({"name": "w)" + std::to_string(i) + "\"}";
    return text + "]}}";
  };
  struct Case {
    const char* what;
    std::string text;
  };
  // The lists sit in "future", a member no widget reads, so the refusal must cover depth in
  // ignored parts too. In the last row 8 << 20 is 8388608 letters, and the text around them takes
  // the file just over 8 MiB.
  const std::vector<Case> cases = {
      {"30,000 nested widgets", nested(30000)},
      {"a million nested lists", R"({"root": {"type": "Node", "future": )" + std::string(1000000, '[') +
                                     std::string(1000000, ']') + "}}"},
      {"50,000 widgets", siblings(50000)},
      {"a file of 8 MiB", R"({"root": {"type": "Label", "name": "w0", "text": ")" + std::string(8 << 20, 'x') + "\"}}"},
  };
  FileUtils::addSearchPath(tmp.path().string());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Layout::clearCache();
    tmp.write("big.json", c.text);
    const std::size_t before = h.log().size();
    auto root = Layout::load("big.json");
    EXPECT_EQ(root->size(), (Size{720, 960}));
    // The tree must not be built in part. This check carries the nested row, where w0 would be the
    // root itself, which findByName does not return.
    EXPECT_TRUE(root->children().empty());
    EXPECT_FALSE(root->findByName("w0"));
    ASSERT_EQ(h.log().size(), before + 1);
    EXPECT_NE(h.log().back().find("big.json"), std::string::npos) << h.log().back();
  }
  // Our own screens nest a few levels; far more than that still loads.
  Layout::clearCache();
  tmp.write("deep.json", nested(24));
  // nested(24) names its widgets w0 to w23, so finding w23 shows that the chain was built to its
  // end.
  EXPECT_TRUE(Layout::load("deep.json")->findByName("w23"));
}
