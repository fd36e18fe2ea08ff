/*
 * Loads armature exports written to a temporary folder, plays their movements with hand-fed clock
 * ticks and checks what gets drawn. Most tests use a headless application and a recording render
 * context, so poses are compared as exact boxes, angles and opacities. The last group opens a
 * window on SDL's dummy driver instead and counts how many frames a playing armature asks for. An
 * export has to be added to the static ArmatureDataManager before an armature is created from it,
 * and that cache outlives a test, so the fixtures clear it when they finish.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Armature.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/RenderContext.h"
#include "support/TempFolder.h"

using platform::Armature;
using platform::ArmatureDataManager;
using platform::Rect;

namespace {

// Relative to the search path, which the fixtures point at their temporary folder. Bone pictures
// are looked up beside this file, so body.png becomes image/Animation_export/Wave/body.png.
const std::string kExport = "image/Animation_export/Wave/Wave.json";

// A body with an arm 10 units to its right. "walk" moves the body 100 units right in 2 s and
// stops; "sway" moves it 10 units in 1 s and loops; "turn" rotates and fades the body.
const char* kWave = R"({
  "name": "Wave",
  "size": [200, 100],
  "bones": [
    {"name": "body", "image": "body.png", "size": [40, 20], "pos": [0, 0], "z": 1},
    {"name": "arm", "parent": "body", "image": "arm.png", "size": [10, 10], "pos": [10, 0], "z": 0},
    {"name": "hinge", "parent": "body", "pos": [0, 0]}
  ],
  "movements": {
    "walk": {"duration": 2, "loop": false, "tracks": {"body": [{"t": 0, "x": 0}, {"t": 2, "x": 100}]}},
    "sway": {"duration": 1, "loop": true, "tracks": {"body": [{"t": 1, "x": 10}, {"t": 0, "x": 0}]}},
    "turn": {"loop": false, "tracks": {"body": [{"t": 0}, {"t": 0.5, "rotation": 90, "scaleX": 2, "opacity": 0.5}]}}
  }
})";

// One picture as it was handed to the renderer. The box is the unrotated one, with the rotation
// kept apart in `degrees`.
struct Drawn {
  std::string path;
  Rect box;
  float degrees;
  float opacity;
};

// Stands in for the renderer and notes pictures, clip areas and kept images in call order. Fills
// and text are dropped, since no test here looks at them.
class RecordingContext : public platform::RenderContext {
 public:
  // Recorded with 0 degrees, so plain and rotated pictures can be compared in one list.
  void drawImage(const std::string& path, const Rect& box, float opacity) override {
    drawn.push_back({path, box, 0, opacity});
  }
  // The pivot is not recorded, so these tests check the box and the angle but not the point the
  // picture turns around.
  void drawImageRotated(const std::string& path, const Rect& box, float degrees, platform::Vec2, float opacity) override {
    drawn.push_back({path, box, degrees, opacity});
  }
  void fillRect(const Rect&, platform::Color, float) override {}
  void drawText(const std::string&, const std::string&, float, platform::Color, int, const Rect&, float) override {}
  void pushClip(const Rect& box) override { clips.push_back(box); }
  void popClip() override { ++pops; }
  // Reports an empty size for each picture, so the boxes expected below rest on the sizes given in
  // the export.
  platform::Size imageSize(const std::string&) override { return {}; }
  void keepImage(const std::string& path) override { kept.push_back(path); }

  std::vector<Drawn> drawn;
  std::vector<Rect> clips;
  int pops = 0;
  std::vector<std::string> kept;
};

class ArmatureTest : public ::testing::Test {
 protected:
  // The sink comes first so that messages from the rest of the setup are caught too. The export is
  // only written here; each test adds it itself, because some need to see the state before
  // loading.
  void SetUp() override {
    platform::Log::setSink([this](const std::string& line) { log.push_back(line); });
    tmp.write(kExport, kWave);
    platform::FileUtils::clearSearchPaths();
    platform::FileUtils::addSearchPath(tmp.path().string());
    platform::AppConfig config;
    config.headless = true;
    app = std::make_unique<platform::Application>(config);
    app->start();
    scene = std::make_shared<platform::Scene>();
    app->runScene(scene);
  }
  // The cache and the sink are global. A Wave left loaded would answer for the next test's file,
  // and the sink refers to this fixture's `log`, which is about to be destroyed.
  void TearDown() override {
    app.reset();
    ArmatureDataManager::clear();
    platform::Log::setSink({});
  }

  // Writes `text` as the export of armature `name` and adds it: it must be refused, with one log
  // line naming the file (and `node`, when given).
  void expectRefused(const std::string& name, const std::string& text, const char* node = nullptr) {
    const std::string file = "image/Animation_export/" + name + "/" + name + ".json";
    tmp.write(file, text);
    // Cleared just before the add, so the count below covers the lines of this one attempt.
    log.clear();
    ArmatureDataManager::addArmatureFileInfo(file);
    EXPECT_FALSE(ArmatureDataManager::isLoaded(name));
    // An assertion and not an expectation, because the next line reads log[0]. It leaves this
    // helper only; the calling loop goes on with its next case.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(name + ".json"), std::string::npos) << log[0];
    if (node) {
      EXPECT_NE(log[0].find(node), std::string::npos) << log[0];
    }
  }

  // A Wave armature centred at (100, 200) in the running scene.
  Armature::Ptr placed(const std::string& name = "Wave") {
    auto armature = Armature::create(name);
    scene->addChild(armature, 1);
    armature->setPosition(100, 200);
    return armature;
  }

  // Uses a fresh context per call, so the result holds the pictures of a single draw.
  std::vector<Drawn> draw(Armature& armature) {
    RecordingContext ctx;
    armature.draw(ctx);
    return ctx.drawn;
  }

  // The small tolerance allows for rounding in boxes that have passed through rotation and scaling
  // in float.
  static void expectBox(const Drawn& d, Rect expected) {
    EXPECT_NEAR(d.box.x, expected.x, 1e-3) << d.path;
    EXPECT_NEAR(d.box.y, expected.y, 1e-3) << d.path;
    EXPECT_NEAR(d.box.width, expected.width, 1e-3) << d.path;
    EXPECT_NEAR(d.box.height, expected.height, 1e-3) << d.path;
  }

  test_support::TempFolder tmp;
  std::vector<std::string> log;
  std::unique_ptr<platform::Application> app;
  platform::Scene::Ptr scene;
};

TEST_F(ArmatureTest, RestPoseDrawsBonesInZOrderAroundTheCentre) {
  ArmatureDataManager::addArmatureFileInfo(kExport);
  ASSERT_TRUE(ArmatureDataManager::isLoaded("Wave"));
  auto armature = placed();
  EXPECT_EQ(armature->armatureName(), "Wave");
  EXPECT_EQ(armature->size(), (platform::Size{200, 100}));
  const auto drawn = draw(*armature);
  ASSERT_EQ(drawn.size(), 2u);  // the hinge has no picture
  EXPECT_EQ(drawn[0].path, "image/Animation_export/Wave/arm.png");
  // The armature's centre is (100, 200) and the arm sits 10 to its right, so its centre is (110,
  // 200). Half its 10 x 10 size less gives the corner (105, 195). The arm comes first because its
  // z is 0 and the body's is 1, although the body is listed first.
  expectBox(drawn[0], {105, 195, 10, 10});
  EXPECT_EQ(drawn[1].path, "image/Animation_export/Wave/body.png");
  expectBox(drawn[1], {80, 190, 40, 20});
}

TEST_F(ArmatureTest, NonLoopingMovementAdvancesWithTheClockAndHoldsItsLastFrame) {
  ArmatureDataManager::addArmatureFileInfo(kExport);
  auto armature = placed();
  armature->play("walk");
  EXPECT_EQ(armature->currentMovement(), "walk");
  EXPECT_TRUE(armature->isPlaying());
  // Two ticks make 1 s of the 2 s movement, so x is interpolated to 50 and the body's left edge
  // goes from 80 to 130.
  app->tick(0.5f);
  app->tick(0.5f);
  EXPECT_FLOAT_EQ(armature->elapsed(), 1.0f);
  auto drawn = draw(*armature);
  expectBox(drawn[1], {130, 190, 40, 20});  // half way: 50 units
  expectBox(drawn[0], {155, 195, 10, 10});  // the arm follows its parent

  // 1.0 + 1.5 = 2.5 s runs past the end, so the time is held at 2.0 and playing stops. The next
  // tick must leave the pose at x = 100, which puts the left edge at 180.
  app->tick(1.5f);
  EXPECT_FALSE(armature->isPlaying());
  EXPECT_FLOAT_EQ(armature->elapsed(), 2.0f);
  app->tick(1.0f);
  drawn = draw(*armature);
  expectBox(drawn[1], {180, 190, 40, 20});

  // Playing the movement that has just ended must reset its time to 0 and not count as already
  // done.
  armature->play("walk");  // from its start again
  EXPECT_TRUE(armature->isPlaying());
  expectBox(draw(*armature)[1], {80, 190, 40, 20});
}

TEST_F(ArmatureTest, LoopingMovementWraps) {
  ArmatureDataManager::addArmatureFileInfo(kExport);
  auto armature = placed();
  armature->play("sway");
  // 1.25 s wraps to 0.25 s, where x is 2.5 and the left edge 82.5. The export lists the keys of
  // "sway" with the later one first, so this also needs them put in order of time.
  for (int i = 0; i < 5; ++i) app->tick(0.25f);  // 1.25 s
  EXPECT_TRUE(armature->isPlaying());
  expectBox(draw(*armature)[1], {82.5f, 190, 40, 20});
  // Another 40 x 0.25 = 10 s is ten whole loops, so the pose must be the same. 0.25 is exact in
  // binary, so the sum brings no rounding of its own.
  for (int i = 0; i < 40; ++i) app->tick(0.25f);  // 11.25 s
  EXPECT_TRUE(armature->isPlaying());
  expectBox(draw(*armature)[1], {82.5f, 190, 40, 20});
}

TEST_F(ArmatureTest, RotationScaleAndOpacityReachTheChildren) {
  ArmatureDataManager::addArmatureFileInfo(kExport);
  auto armature = placed();
  armature->play("turn");  // no duration: it lasts until its last key, 0.5 s
  // One second overshoots the 0.5 s movement, so the pose checked is its last key.
  app->tick(1);
  EXPECT_FALSE(armature->isPlaying());
  const auto drawn = draw(*armature);
  ASSERT_EQ(drawn.size(), 2u);
  // The body turns a quarter counter-clockwise (a clockwise -90 for the renderer), doubles
  // along its own x axis and fades to half; the arm swings 20 units up and fades with it.
  EXPECT_NEAR(drawn[1].degrees, -90, 1e-3);
  EXPECT_FLOAT_EQ(drawn[1].opacity, 0.5f);
  // The width doubles from 40 to 80 around the centre at x = 100, so the left edge is 60. The box
  // is given before rotation, which is why the height stays 20.
  expectBox(drawn[1], {60, 190, 80, 20});
  EXPECT_NEAR(drawn[0].degrees, -90, 1e-3);
  EXPECT_FLOAT_EQ(drawn[0].opacity, 0.5f);
  // The arm's offset (10, 0) is doubled to (20, 0) by the body's scale and then turned to (0, 20),
  // so its centre is (100, 220). Its own width doubles to 20, which gives the corner (90, 215).
  expectBox(drawn[0], {90, 215, 20, 10});
}

TEST_F(ArmatureTest, TheClockRunsOnlyInTheRunningScene) {
  ArmatureDataManager::addArmatureFileInfo(kExport);
  auto armature = Armature::create("Wave");
  // A movement can be started outside a scene, but its time stands still there: the 1 s tick below
  // must leave elapsed() at 0.
  armature->play("walk");
  app->tick(1);
  EXPECT_FLOAT_EQ(armature->elapsed(), 0);
  scene->addChild(armature);
  app->tick(0.5f);
  EXPECT_FLOAT_EQ(armature->elapsed(), 0.5f);
  // Removal pauses the movement without resetting it. The 0.5 s tick while detached is not
  // counted, so the time goes from 0.5 to 0.75 after the armature returns.
  armature->removeFromParent();
  app->tick(0.5f);
  EXPECT_FLOAT_EQ(armature->elapsed(), 0.5f);
  scene->addChild(armature);  // goes on where it was
  app->tick(0.25f);
  EXPECT_FLOAT_EQ(armature->elapsed(), 0.75f);
}

TEST_F(ArmatureTest, MissingMovementOrExportDrawsNothing) {
  ArmatureDataManager::addArmatureFileInfo(kExport);
  auto armature = placed();
  // An unknown movement hides the armature altogether, even though its export is loaded; it does
  // not fall back to the rest pose.
  armature->play("dance");
  EXPECT_FALSE(armature->isPlaying());
  EXPECT_TRUE(draw(*armature).empty());
  EXPECT_FALSE(log.empty());

  log.clear();
  // Creating an armature without an export still gives a usable object: playing, ticking and
  // drawing it must work and merely show nothing.
  auto ghost = placed("Nobody");
  ghost->play("walk");
  app->tick(1);
  EXPECT_FALSE(ghost->isPlaying());
  EXPECT_TRUE(draw(*ghost).empty());
  EXPECT_FALSE(log.empty());

  // No such file was written, so the add fails and the name stays unloaded.
  ArmatureDataManager::addArmatureFileInfo("image/Animation_export/Nobody/Nobody.json");
  EXPECT_FALSE(ArmatureDataManager::isLoaded("Nobody"));
}

TEST_F(ArmatureTest, MalformedExportsAreRefusedWithAReason) {
  // Each row breaks one rule and must cause the whole export to be refused, not just the faulty
  // part. In the parent row both bones exist, but a parent has to be listed before its child.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"not JSON", "{\"name\": "},
      {"not an object", "[1, 2]"},
      {"parent listed after its child", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})"},
      {"bone without name", R"({"bones": [{"image": "x.png"}]})"},
      {"size not a pair", R"({"size": [1], "bones": []})"},
      {"track of an unknown bone", R"({"bones": [{"name": "a"}], "movements": {"m": {"tracks": {"b": []}}}})"},
      {"key frame value not a number", R"({"bones": [{"name": "a"}], "movements": {"m": {"tracks": {"a": [{"t": "soon"}]}}}})"},
      {"loop not a boolean", R"({"bones": [], "movements": {"m": {"loop": "yes"}}})"},
      {"bones not a list", R"({"bones": {"a": {}}})"},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    // The rows can share one name because a refused export is not kept; each round overwrites the
    // file and tries again.
    expectRefused("Bad", text);
  }
}

TEST_F(ArmatureTest, RemoveThenAddReadsTheExportAfresh) {
  ArmatureDataManager::addArmatureFileInfo(kExport);
  auto before = placed();
  std::string moved = kWave;
  // The text searched for is 21 characters long and fits the body alone, as the arm has other
  // values and the hinge has no z. The replacement raises the body by 30.
  moved.replace(moved.find("\"pos\": [0, 0], \"z\": 1"), 21, "\"pos\": [0, 30], \"z\": 1");
  tmp.write(kExport, moved);

  ArmatureDataManager::addArmatureFileInfo(kExport);  // already loaded: the cache answers
  expectBox(draw(*placed())[1], {80, 190, 40, 20});

  // Only removing the entry makes the next add read the file again. The body then rests 30 higher,
  // at 190 + 30 = 220.
  ArmatureDataManager::removeArmatureFileInfo(kExport);
  EXPECT_FALSE(ArmatureDataManager::isLoaded("Wave"));
  ArmatureDataManager::addArmatureFileInfo(kExport);
  ASSERT_TRUE(ArmatureDataManager::isLoaded("Wave"));
  expectBox(draw(*placed())[1], {80, 220, 40, 20});
  // An armature made earlier keeps the export it was made from.
  expectBox(draw(*before)[1], {80, 190, 40, 20});
}

// Far out of range, a number would have the renderer draw pictures of gigabytes (a title with its
// bones scaled a hundredfold used to crash the software renderer): the export is refused as a
// missing one, with one line naming the file and the node.
TEST_F(ArmatureTest, NumbersOutOfRangeRefuseTheExportNamingTheNode) {
  struct Case {
    const char* text;
    const char* node;  // named in the log line
  };
  // Puts the member under test into the second bone, behind a valid one, so the log has to name
  // the bone that really is at fault.
  const auto bone = [](const char* member) {
    return std::string(R"({"size": [10, 10], "bones": [{"name": "a"}, {"name": "b", "parent": "a", )") + member +
           "}]}";
  };
  // Does the same for key frames: the faulty key is the second one in the track of "b" and follows
  // a valid key.
  const auto key = [](const char* member) {
    return std::string(R"({"bones": [{"name": "a"}, {"name": "b"}], "movements": {"m": {"tracks": {"b": [{"t": 0}, {)") +
           member + "}]}}}}";
  };
  // The expected names include their quotes, so a stray letter b elsewhere in the line cannot
  // satisfy the check. Some values, such as 1e39, are fine as a double but beyond the range of a
  // float, so a check made only after narrowing would see infinity.
  const std::vector<std::pair<std::string, const char*>> cases = {
      {R"({"size": [1e300, 10], "bones": []})", "\"size\""},
      {R"({"size": [10, -1], "bones": []})", "\"size\""},
      {bone(R"("size": [100, 1e9])"), "\"b\""},
      {bone(R"("pos": [1e39, 0])"), "\"b\""},
      {bone(R"("anchor": [0.5, -1e7])"), "\"b\""},
      {bone(R"("z": 1e300)"), "\"b\""},
      {key(R"("scaleX": 1e6)"), "\"b\""},
      {key(R"("scaleY": -500)"), "\"b\""},
      {key(R"("t": -1)"), "\"b\""},
      {key(R"("t": 1e300)"), "\"b\""},
      {key(R"("x": 3e10)"), "\"b\""},
      {key(R"("rotation": 1e30)"), "\"b\""},
      {key(R"("opacity": 5)"), "\"b\""},
      {R"({"bones": [{"name": "a"}], "movements": {"m": {"duration": 1e300}}})", "\"m\""},
  };
  for (const auto& [text, node] : cases) {
    SCOPED_TRACE(text);
    expectRefused("Huge", text, node);
  }
  // The game goes on as for a missing export.
  auto armature = placed("Huge");
  armature->play("m");
  app->tick(1);
  EXPECT_TRUE(draw(*armature).empty());
}

TEST_F(ArmatureTest, ExportsTooLargeOrNestedTooDeepAreRefused) {
  // Makes each bone the child of the one before: chain(3) gives b0, b1 under b0 and b2 under b1.
  // The number of bones is therefore also the depth.
  const auto chain = [](int bones) {
    std::string text = R"({"bones": [{"name": "b0"})";
    for (int i = 1; i < bones; ++i)
      text += R"(, {"name": "b)" + std::to_string(i) + R"(", "parent": "b)" + std::to_string(i - 1) + "\"}";
    return text + "]}";
  };
  // Has no parents, so a refusal here comes from the number of bones and not from their depth.
  const auto flat = [](int bones) {
    std::string text = R"({"bones": [{"name": "b0"})";
    for (int i = 1; i < bones; ++i) text += R"(, {"name": "b)" + std::to_string(i) + "\"}";
    return text + "]}";
  };
  const auto keys = [](int count) {
    std::string text = R"({"bones": [{"name": "a"}], "movements": {"m": {"tracks": {"a": [{"t": 0})";
    for (int i = 1; i < count; ++i) text += ", {}";
    return text + "]}}}}";
  };
  // Each text goes too far in one respect: JSON nesting, bone depth, bone count, keys in a track
  // or bytes in the file. The million brackets also must not exhaust the stack of whatever parses
  // them.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"a million nested lists", R"({"bones": )" + std::string(1000000, '[') + std::string(1000000, ']') + "}"},
      {"bones chained 100 deep", chain(100)},
      {"5,000 bones", flat(5000)},
      {"a track of 20,000 keys", keys(20000)},
      {"a file of 8 MiB", R"({"name": ")" + std::string(8 << 20, 'x') + "\"}"},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    expectRefused("Big", text);
  }
  // Within the bounds, however odd, it loads.
  tmp.write("image/Animation_export/Big/Big.json", chain(60));
  // A chain of 60 loads while one of 100 is refused, so the depth limit lies between them. The
  // earlier refusals under the same name must not block this add.
  ArmatureDataManager::addArmatureFileInfo("image/Animation_export/Big/Big.json");
  EXPECT_TRUE(ArmatureDataManager::isLoaded("Big"));
}

TEST_F(ArmatureTest, DrawsOnlyWithinTheSizeOfItsExport) {
  ArmatureDataManager::addArmatureFileInfo(kExport);
  auto armature = placed();
  RecordingContext ctx;
  armature->draw(ctx);
  ASSERT_EQ(ctx.clips.size(), 1u);
  const Rect clip = ctx.clips[0];  // 200 x 100 around (100, 200)
  // The left edge is 100 - 200 / 2 = 0 and the lower bound of y is 200 - 100 / 2 = 150.
  EXPECT_FLOAT_EQ(clip.x, 0);
  EXPECT_FLOAT_EQ(clip.y, 150);
  EXPECT_FLOAT_EQ(clip.width, 200);
  EXPECT_FLOAT_EQ(clip.height, 100);
  // The clip has to be taken off again, or it would also cut whatever is drawn after the armature.
  EXPECT_EQ(ctx.pops, 1);
  EXPECT_EQ(ctx.drawn.size(), 2u);

  tmp.write("image/Animation_export/Free/Free.json", R"({"bones": [{"name": "a", "image": "a.png", "size": [2, 2]}]})");
  ArmatureDataManager::addArmatureFileInfo("image/Animation_export/Free/Free.json");
  auto free = placed("Free");
  RecordingContext unbounded;
  free->draw(unbounded);
  EXPECT_TRUE(unbounded.clips.empty());  // an export without a size is not cut
  EXPECT_EQ(unbounded.drawn.size(), 1u);
}

// A flip-book: two pictures that take turns, switching at once through two keys at one time.
TEST_F(ArmatureTest, HiddenPicturesAreKeptNotDrawnAndKeysAtOneTimeJump) {
  // Each track has two keys at 0.5 s with opposite opacities. With the change packed into a single
  // instant there is no stretch of time in which the pictures could blend.
  tmp.write("image/Animation_export/Flip/Flip.json", R"({"size": [100, 50], "bones": [
      {"name": "a", "image": "a.png", "size": [10, 10]}, {"name": "b", "image": "b.png", "size": [10, 10]}],
    "movements": {"flip": {"duration": 1, "loop": true, "tracks": {
      "a": [{"t": 0, "opacity": 1}, {"t": 0.5, "opacity": 1}, {"t": 0.5, "opacity": 0}, {"t": 1, "opacity": 0}],
      "b": [{"t": 0, "opacity": 0}, {"t": 0.5, "opacity": 0}, {"t": 0.5, "opacity": 1}, {"t": 1, "opacity": 1}]}}}})");
  ArmatureDataManager::addArmatureFileInfo("image/Animation_export/Flip/Flip.json");
  auto armature = placed("Flip");
  armature->play("flip");
  RecordingContext ctx;
  armature->draw(ctx);
  // The hidden picture is only kept (decoded once it has been shown), never drawn.
  EXPECT_EQ(ctx.kept, (std::vector<std::string>{"image/Animation_export/Flip/b.png"}));
  ASSERT_EQ(ctx.drawn.size(), 1u);
  EXPECT_EQ(ctx.drawn[0].path, "image/Animation_export/Flip/a.png");
  // Two ticks of 0.25 add up to exactly 0.5 in binary, so the time lands on the doubled key. The
  // later of the two keys must win: a is hidden and b fully visible.
  app->tick(0.25f);
  app->tick(0.25f);  // exactly at the switch
  // Clears the drawn pictures only. The kept list goes on growing, which is why its last entry is
  // checked below.
  ctx.drawn.clear();
  armature->draw(ctx);
  ASSERT_EQ(ctx.drawn.size(), 1u);
  EXPECT_EQ(ctx.drawn[0].path, "image/Animation_export/Flip/b.png");
  EXPECT_FLOAT_EQ(ctx.drawn[0].opacity, 1);
  EXPECT_EQ(ctx.kept.back(), "image/Animation_export/Flip/a.png");
}

TEST_F(ArmatureTest, ExportNameDefaultsToTheFileName) {
  // The JSON has no "name", so the export has to be registered as "Plain" from its file name, and
  // removing it by path must find that same entry.
  tmp.write("image/Animation_export/Plain/Plain.json", R"({"size": [10, 10], "bones": [{"name": "a", "image": "a.png", "size": [2, 2]}]})");
  ArmatureDataManager::addArmatureFileInfo("image/Animation_export/Plain/Plain.json");
  EXPECT_TRUE(ArmatureDataManager::isLoaded("Plain"));
  ArmatureDataManager::removeArmatureFileInfo("image/Animation_export/Plain/Plain.json");
  EXPECT_FALSE(ArmatureDataManager::isLoaded("Plain"));
}

}  // namespace

namespace {

// Frames a window draws while armatures play, counted as the event loop draws them: the clock
// moves on a 60th of a second and a frame is drawn only when something asked for one.
class ArmatureRedrawTest : public ::testing::Test {
 protected:
  // Runs without the headless flag, because drawFrame has to decide about real frames. At 720 x
  // 960 the scale is 1, so one unit of movement is one pixel.
  void SetUp() override {
    tmp.write(kExport, kWave);
    tmp.write("image/Animation_export/Flip/Flip.json", R"({"size": [100, 50], "bones": [
        {"name": "a", "image": "a.png", "size": [10, 10]}, {"name": "b", "image": "b.png", "size": [10, 10]}],
      "movements": {"flip": {"duration": 1, "loop": true, "tracks": {
        "a": [{"t": 0, "opacity": 1}, {"t": 0.5, "opacity": 1}, {"t": 0.5, "opacity": 0}, {"t": 1, "opacity": 0}],
        "b": [{"t": 0, "opacity": 0}, {"t": 0.5, "opacity": 0}, {"t": 0.5, "opacity": 1}, {"t": 1, "opacity": 1}]}}}})");
    platform::FileUtils::clearSearchPaths();
    platform::FileUtils::addSearchPath(tmp.path().string());
    ArmatureDataManager::addArmatureFileInfo(kExport);
    ArmatureDataManager::addArmatureFileInfo("image/Animation_export/Flip/Flip.json");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform::AppConfig config;
    config.windowWidth = 720;
    config.windowHeight = 960;
    app = std::make_unique<platform::Application>(config);
    app->start();
    scene = std::make_shared<platform::Scene>();
    app->runScene(scene);
  }
  void TearDown() override {
    app.reset();
    ArmatureDataManager::clear();
  }

  // The armature is placed and started before the caller draws, so that first frame covers its
  // appearance and can be left out of the count.
  Armature::Ptr play(const std::string& name, const std::string& movement) {
    auto armature = Armature::create(name);
    scene->addChild(armature, 1);
    armature->setPosition(360, 480);
    armature->play(movement);
    return armature;
  }

  // Rounds to whole ticks: 2 s is 120, 2.01 s is 121 and 2.1 s is 126. drawFrame's bool adds 1 for
  // a frame that was drawn and 0 for one that was not.
  int framesOver(float seconds) {
    int drawn = 0;
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
      app->tick(1.0f / 60);
      drawn += app->drawFrame();
    }
    return drawn;
  }

  test_support::TempFolder tmp;
  std::unique_ptr<platform::Application> app;
  platform::Scene::Ptr scene;
};

TEST_F(ArmatureRedrawTest, AMovingArmatureRedrawsAtAnAnimationRateNotAtTheDisplayRate) {
  play("Wave", "sway");  // 10 units a second: always a pixel away from the last frame
  app->drawFrame();
  // There are 120 ticks in these 2 s, so at most 41 frames means about a third of them draw. The
  // lower bound keeps the movement from becoming visibly jerky.
  const int frames = framesOver(2);
  EXPECT_GE(frames, 30);
  EXPECT_LE(frames, 41);
}

TEST_F(ArmatureRedrawTest, AFlipBookRedrawsOnlyWhenItsPictureChanges) {
  play("Flip", "flip");  // switches at 0.5 s and at the loop's start
  app->drawFrame();
  // The picture changes at 0.5, 1.0, 1.5 and 2.0 s, which makes four frames, with room for one
  // more. The extra tick carries the clock past 2.0 s even if the sum of the 1/60 steps falls
  // slightly short.
  const int frames = framesOver(2.01f);
  EXPECT_GE(frames, 4);
  EXPECT_LE(frames, 5);
}

TEST_F(ArmatureRedrawTest, AnEndedMovementShowsItsLastPoseAndThenDrawsNothing) {
  auto armature = play("Wave", "walk");  // 2 s, then holds
  app->drawFrame();
  // The 126 ticks run past the end at 2 s with some to spare. If the last pose had not been drawn
  // by then, it would turn up as a frame in the second count, which must be 0.
  EXPECT_GT(framesOver(2.1f), 0);
  EXPECT_FALSE(armature->isPlaying());
  EXPECT_EQ(framesOver(1), 0);
}

}  // namespace
