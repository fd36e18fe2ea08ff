// Drawing, checked on offscreen screenshots.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Armature.h"
#include "platform/Button.h"
#include "platform/EditBox.h"
#include "platform/FileUtils.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/ScrollView.h"
#include "support/AppHarness.h"
#include "support/TempFolder.h"

using namespace platform;
using test_support::AppHarness;
using test_support::TempFolder;

namespace {

// A decoded screenshot; pixels are read in scene units (origin bottom-left, y up).
class Picture {
 public:
  explicit Picture(const std::string& path) {
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
      surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
      SDL_FreeSurface(loaded);
    }
  }
  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Color pixel(int x, int y) const {  // pixel coordinates, top-left origin
    auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  Color at(float sceneX, float sceneY) const {
    float s = Screen::scale();
    return pixel(static_cast<int>(sceneX * s), static_cast<int>((Screen::height() - sceneY) * s));
  }

 private:
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_{nullptr, SDL_FreeSurface};
};

// Writes a solid w x h PNG whose pixel (x, y) is given by fn.
template <class Fn>
void writePng(const std::string& path, int w, int h, Fn fn) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Color c = fn(x, y);
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
  SDL_FreeSurface(s);
}

::testing::AssertionResult near(Color actual, Color expected, int tolerance = 3) {
  auto d = [](int a, int b) { return std::abs(a - b); };
  if (d(actual.r, expected.r) <= tolerance && d(actual.g, expected.g) <= tolerance &&
      d(actual.b, expected.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "colour (" << int(actual.r) << ", " << int(actual.g) << ", "
                                       << int(actual.b) << ") instead of (" << int(expected.r) << ", "
                                       << int(expected.g) << ", " << int(expected.b) << ")";
}

Panel::Ptr addPanel(const Node::Ptr& parent, Color c, Rect box, int z = 0) {
  auto p = Panel::create(c);
  p->setAnchor({0, 0});
  p->setPosition(box.x, box.y);
  p->setSize({box.width, box.height});
  parent->addChild(p, z);
  return p;
}

const Color kRed{220, 20, 30, 255}, kBlue{10, 40, 200, 255}, kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

class RenderTest : public ::testing::Test {
 protected:
  Picture shoot() {
    std::string path = tmp.file("shot.png").string();
    EXPECT_TRUE(h.app().saveScreenshot(path));
    return Picture(path);
  }
  TempFolder tmp;
  AppHarness h{360, 480};  // half scale: checks the window scale too
  Scene::Ptr scene = std::make_shared<Scene>();
};

}  // namespace

TEST_F(RenderTest, AScreenshotShowsTheFilledPanels) {
  addPanel(scene, kBlue, {0, 0, 720, 960});
  addPanel(scene, kRed, {100, 200, 300, 100}, 1);
  h.run(scene);
  Picture pic = shoot();
  ASSERT_TRUE(pic.ok());
  EXPECT_EQ(pic.width(), 360);
  EXPECT_EQ(pic.height(), 480);
  EXPECT_TRUE(near(pic.at(250, 250), kRed));
  EXPECT_TRUE(near(pic.at(90, 250), kBlue));
  EXPECT_TRUE(near(pic.at(250, 310), kBlue));
}

TEST_F(RenderTest, OpacityMultipliesDownTheTreeAndHiddenNodesDrawNothing) {
  auto half = Node::create();
  half->setOpacity(0.5f);
  scene->addChild(half);
  auto quarter = addPanel(half, kWhite, {0, 0, 200, 200});
  quarter->setOpacity(0.5f);
  addPanel(scene, kWhite, {300, 0, 100, 100})->hide();
  h.run(scene);
  Picture pic = shoot();
  EXPECT_TRUE(near(pic.at(100, 100), {64, 64, 64, 255}, 4));
  EXPECT_TRUE(near(pic.at(350, 50), kBlack));
}

TEST_F(RenderTest, PicturesAreDrawnStretchedToTheNodeBox) {
  writePng(tmp.file("stripes.png").string(), 4, 2, [](int x, int) { return x < 2 ? kRed : kBlue; });
  auto img = ImageView::create(tmp.file("stripes.png").string());
  EXPECT_EQ(img->size(), (Size{4, 2}));  // its own size when none was set
  img->setAnchor({0, 0});
  img->setSize({400, 200});
  img->setPosition(100, 100);
  scene->addChild(img);
  h.run(scene);
  Picture pic = shoot();
  EXPECT_TRUE(near(pic.at(150, 200), kRed, 10));
  EXPECT_TRUE(near(pic.at(450, 200), kBlue, 10));
  EXPECT_TRUE(near(pic.at(550, 200), kBlack));
}

// Opaque pictures are copied instead of blended; the pixels must come out the same as a blend:
// their own colours at full opacity, a mix when faded, and no shortcut for a picture with holes.
TEST_F(RenderTest, OpaquePicturesAreCopiedAndStillFadeWhileTranslucentOnesBlend) {
  const Color teal{10, 120, 230, 255};
  writePng(tmp.file("opaque.png").string(), 4, 4, [&](int, int) { return teal; });
  writePng(tmp.file("holed.png").string(), 4, 4, [&](int x, int) { return x < 2 ? teal : Color{0, 0, 0, 0}; });
  addPanel(scene, kRed, {0, 0, 720, 960});
  auto place = [&](const std::string& file, Rect box, float opacity) {
    auto img = ImageView::create(tmp.file(file).string());
    img->setAnchor({0, 0});
    img->setPosition(box.x, box.y);
    img->setSize({box.width, box.height});
    img->setOpacity(opacity);
    scene->addChild(img, 1);
  };
  place("opaque.png", {0, 0, 200, 200}, 1);
  place("opaque.png", {300, 0, 200, 200}, 0.5f);
  place("holed.png", {0, 400, 400, 200}, 1);
  h.run(scene);
  Picture pic = shoot();
  EXPECT_TRUE(near(pic.at(100, 100), teal));
  EXPECT_TRUE(near(pic.at(400, 100), {115, 70, 130, 255}, 6));
  EXPECT_TRUE(near(pic.at(50, 500), teal, 10));
  EXPECT_TRUE(near(pic.at(350, 500), kRed, 10));
}

TEST_F(RenderTest, AScrollViewClipsItsContent) {
  auto view = ScrollView::create();
  view->setAnchor({0, 0});
  view->setPosition(100, 100);
  view->setSize({200, 200});
  view->setInnerSize({200, 800});
  auto tall = Panel::create(kRed);
  tall->setAnchor({0, 0});
  tall->setSize({400, 800});  // wider and taller than the window onto it
  view->addContent(tall);
  scene->addChild(view);
  h.run(scene);
  Picture pic = shoot();
  EXPECT_TRUE(near(pic.at(200, 200), kRed));
  EXPECT_TRUE(near(pic.at(350, 200), kBlack));
  EXPECT_TRUE(near(pic.at(200, 350), kBlack));
}

TEST_F(RenderTest, ACrossFadeBlendsTheOldAndTheNewScene) {
  addPanel(scene, kRed, {0, 0, 720, 960});
  h.run(scene);
  auto next = std::make_shared<Scene>();
  addPanel(next, kBlue, {0, 0, 720, 960});
  h.app().runScene(next, "crossFade", 0.1f);
  h.advance(0.05f, 0.025f);
  Picture mid = shoot();
  Color m = mid.at(360, 480);
  EXPECT_TRUE(near(m, {115, 30, 115, 255}, 12));  // half of each
  h.advance(0.06f);
  EXPECT_TRUE(near(shoot().at(360, 480), kBlue));
}

TEST_F(RenderTest, ABitmapFontLabelDrawsItsGlyphs) {
  // A one-page font: 'A' is a solid 8 x 10 block, '1' a 4 x 10 one; lines are 10 high.
  tmp.write("fonts/digits.fnt",
            "info face=\"digits\" size=10\n"
            "common lineHeight=10 base=8 scaleW=16 scaleH=16 pages=1\n"
            "page id=0 file=\"digits.png\"\n"
            "chars count=2\n"
            "char id=65 x=0 y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=8 page=0\n"
            "char id=49 x=8 y=0 width=4 height=10 xoffset=0 yoffset=0 xadvance=4 page=0\n");
  writePng(tmp.file("fonts/digits.png").string(), 16, 16,
           [](int x, int y) { return (y < 10 && x < 12) ? kWhite : Color{0, 0, 0, 0}; });
  // fontSize 0: the glyphs fill the box height (100), so "A1" is 120 wide, centred at x = 360.
  auto label = Label::create("A1?", tmp.file("fonts/digits.fnt").string(), 0);
  label->setSize({400, 100});
  label->setPosition(360, 480);
  label->setColor({0, 255, 0, 255});
  scene->addChild(label);
  h.run(scene);
  Picture pic = shoot();
  const Color green{0, 255, 0, 255};
  EXPECT_TRUE(near(pic.at(310, 480), green, 10));  // inside 'A': 300..380
  EXPECT_TRUE(near(pic.at(400, 480), green, 10));  // inside '1': 380..420
  EXPECT_TRUE(near(pic.at(290, 480), kBlack));     // left of the text
  EXPECT_TRUE(near(pic.at(430, 480), kBlack));     // '?' is not in the font
  EXPECT_TRUE(near(pic.at(360, 540), kBlack));     // above the line

  // With a font size the glyphs keep their own size: "A1" is 12 x 10, centred.
  label->setFontSize(24);
  pic = shoot();
  EXPECT_TRUE(near(pic.at(356, 480), green, 10));
  EXPECT_TRUE(near(pic.at(350, 480), kBlack));
  EXPECT_TRUE(near(pic.at(356, 490), kBlack));
}

TEST_F(RenderTest, ATrueTypeLabelDrawsText) {
  auto label = Label::create("你好 Hello", "", 40);
  label->setSize({400, 80});
  label->setPosition(360, 480);
  scene->addChild(label);
  h.run(scene);
  Picture pic = shoot();
  int lit = 0;
  for (float x = 160; x < 560; x += 2)
    for (float y = 440; y < 520; y += 2)
      if (pic.at(x, y).r > 128) ++lit;
  EXPECT_GT(lit, 50);
  int outside = 0;
  for (float x = 0; x < 720; x += 4)
    if (pic.at(x, 700).r > 0) ++outside;
  EXPECT_EQ(outside, 0);
}

TEST_F(RenderTest, AButtonShowsThePictureOfItsState) {
  writePng(tmp.file("normal.png").string(), 2, 2, [](int, int) { return kBlue; });
  writePng(tmp.file("pressed.png").string(), 2, 2, [](int, int) { return kRed; });
  writePng(tmp.file("off.png").string(), 2, 2, [](int, int) { return kWhite; });
  auto b = Button::create(tmp.file("normal.png").string(), tmp.file("pressed.png").string(),
                          tmp.file("off.png").string());
  b->setName("b");
  b->setSize({200, 100});
  b->setPosition(360, 480);
  scene->addChild(b);
  h.run(scene);
  EXPECT_TRUE(near(shoot().at(360, 480), kBlue));
  ASSERT_TRUE(h.press("b"));
  EXPECT_TRUE(near(shoot().at(360, 480), kRed));
  h.release();
  b->setEnabled(false);
  EXPECT_TRUE(near(shoot().at(360, 480), kWhite));
}

TEST_F(RenderTest, AnEditBoxDrawsItsPlaceholderWhenEmptyAndACaretWhileEditing) {
  auto box = EditBox::create({300, 60}, "");
  box->setPosition(360, 480);
  box->setFontColor(kWhite);
  box->setFont("", 30);
  scene->addChild(box);
  h.run(scene);
  // Lit pixels in the box, and how far left the leftmost one lies.
  auto lit = [&](float& leftmost) {
    Picture pic = shoot();
    int n = 0;
    leftmost = 1e9f;
    for (float x = 212; x < 508; x += 2)
      for (float y = 452; y < 508; y += 2)
        if (pic.at(x, y).r > 60) {
          ++n;
          leftmost = std::min(leftmost, x);
        }
    return n;
  };
  float left = 0;
  EXPECT_EQ(lit(left), 0);  // empty, no placeholder, not editing
  box->setPlaceholder("请输入");
  EXPECT_GT(lit(left), 20);
  box->setPlaceholder("");
  box->beginEditing();
  int caret = lit(left);
  EXPECT_GT(caret, 5);
  EXPECT_LT(left, 230);  // at the start of the line
  h.advance(0.55f);      // the caret blinks
  EXPECT_EQ(lit(left), 0);
  box->insertText("88");  // typing shows the caret again at once
  EXPECT_GT(lit(left), caret);
}

// Boxes far larger than the window (numbers that overflow whole pixels, or ask the software
// renderer for a picture of gigabytes) draw just the part of them that shows.
TEST_F(RenderTest, BoxesFarBeyondTheWindowDrawOnlyTheirVisiblePart) {
  writePng(tmp.file("red.png").string(), 1, 2, [](int, int) { return kRed; });
  addPanel(scene, kBlue, {-5e29f, -5e29f, 1e30f, 1e30f});
  auto tall = ImageView::create(tmp.file("red.png").string());
  tall->setAnchor({0, 0});
  tall->setSize({100, 1e9f});
  tall->setPosition(100, 100 - 1e9f);
  scene->addChild(tall, 1);
  addPanel(scene, kWhite, {400, 400, NAN, 100}, 2);
  addPanel(scene, kWhite, {400, 600, INFINITY, 100}, 2);
  // A clipping box of no size shows nothing of what it holds.
  auto shut = ScrollView::create();
  shut->setAnchor({0, 0});
  shut->setPosition(500, 100);
  shut->setSize({0, 0});
  auto inside = Panel::create(kWhite);
  inside->setAnchor({0, 0});
  inside->setSize({200, 200});
  shut->addContent(inside);
  scene->addChild(shut, 3);
  h.run(scene);
  Picture pic = shoot();
  ASSERT_TRUE(pic.ok());
  EXPECT_TRUE(near(pic.at(10, 900), kBlue));
  EXPECT_TRUE(near(pic.at(700, 10), kBlue));
  EXPECT_TRUE(near(pic.at(150, 50), kRed));
  EXPECT_TRUE(near(pic.at(150, 300), kBlue));  // above its top edge
  EXPECT_TRUE(near(pic.at(450, 450), kBlue));
  EXPECT_TRUE(near(pic.at(450, 650), kBlue));
  EXPECT_TRUE(near(pic.at(550, 150), kBlue));
}

// A turned picture is cut to the window before it is turned: the part that shows stays where it
// was, however large the whole picture is (a title with bones scaled a hundredfold used to take
// the software renderer down).
TEST_F(RenderTest, ATurnedPictureFarLargerThanTheWindowShowsTheRightPart) {
  tmp.write("anim/anim.json", "{}");
  writePng(tmp.file("anim/halves.png").string(), 8, 1, [](int x, int) { return x < 4 ? kRed : kBlue; });
  writePng(tmp.file("anim/red.png").string(), 4, 4, [](int, int) { return kRed; });
  FileUtils::addSearchPath(tmp.path().string());
  // Along the picture's own x axis, turned 30 degrees counter-clockwise: red before the centre.
  const float c = std::cos(30 * 3.14159265f / 180), sn = std::sin(30 * 3.14159265f / 180);
  auto along = [&](float d) { return Vec2{360 + d * c, 480 + d * sn}; };
  struct Case {
    const char* what;
    const char* exportText;
    std::vector<std::pair<Vec2, Color>> expected;
  };
  const std::vector<Case> cases = {
      {"a bone of 3000 units", R"({"bones": [{"name": "a", "image": "halves.png", "size": [3000, 3000]}],
          "movements": {"m": {"tracks": {"a": [{"t": 0, "rotation": 30}]}}}})",
       {{along(-300), kRed}, {along(-400), kRed}, {along(300), kBlue}, {along(400), kBlue}}},
      {"three bones each scaled a hundredfold", R"({"bones": [{"name": "a"}, {"name": "b", "parent": "a"},
          {"name": "c", "parent": "b", "image": "red.png", "size": [4, 4]}],
          "movements": {"m": {"tracks": {"a": [{"t": 0, "scaleX": 100, "scaleY": 100}],
            "b": [{"t": 0, "scaleX": 100, "scaleY": 100}],
            "c": [{"t": 0, "scaleX": 100, "scaleY": 100, "rotation": 30}]}}}})",
       {{{10, 10}, kRed}, {{710, 950}, kRed}, {{360, 480}, kRed}, {{700, 20}, kRed}}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    tmp.write("anim/anim.json", k.exportText);
    ArmatureDataManager::removeArmatureFileInfo("anim/anim.json");
    ArmatureDataManager::addArmatureFileInfo("anim/anim.json");
    auto stage = std::make_shared<Scene>();
    addPanel(stage, kBlack, {0, 0, 720, 960});
    auto armature = Armature::create("anim");
    armature->setPosition(360, 480);
    stage->addChild(armature, 1);
    armature->play("m");
    h.run(stage);
    Picture pic = shoot();
    ASSERT_TRUE(pic.ok());
    for (const auto& [at, colour] : k.expected) EXPECT_TRUE(near(pic.at(at.x, at.y), colour)) << at.x << ", " << at.y;
  }
}
