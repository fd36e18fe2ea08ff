/*
 * Checks the start of the game at two levels. One group of tests builds the application object
 * inside the test process, launches it and reads back the models, the recorded audio calls and the
 * captured log lines. The other group starts the built game binary as a child process and judges
 * it by its exit code and its two output streams alone. Both use a temporary folder for their
 * files, and a save must be in place before the launch that is expected to read it.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/MyApp/MyApp.h"
#include "app/models/GameDataRW/SaveCallback.h"
#include "app/models/LoginDay/LoginDay.h"
#include "app/models/Mingci/Mingci.h"
#include "app/models/MusicAndSound/MusicAndSound.h"
#include "app/models/VeskJiangquan/VeskJiangquan.h"
#include "app/scenes/LoginScene.h"
#include "app/scenes/TitleScene.h"
#include "build_settings.h"
#include "config/config.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SaveFacility.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using Calls = std::vector<std::string>;

// Starts the real application object headless, as the game does up to its event loop.
class StartupTest : public ::testing::Test {
 protected:
  // The recorder and the log sink go in before any launch, because the tests read calls and lines
  // that are produced during the launch itself.
  void SetUp() override {
    platform::Audio::setBackend(audio);
    platform::Log::setSink([this](const std::string& line) { log.push_back(line); });
  }
  // The sink's lambda captures this fixture, so it is removed before `log` is destroyed; a line
  // logged later would be appended to a dead vector.
  void TearDown() override { platform::Log::setSink(nullptr); }

  // Takes the application through start, launch and one tick of zero length, so the first scene
  // can be examined with no time passed. The caller owns the object, and some tests destroy it
  // early to control what happens next.
  std::unique_ptr<MyApp> launch() {
    auto app = std::make_unique<MyApp>(MyApp::gameConfig(true, 720, 960));
    app->start();
    app->launch();
    app->tick(0);
    return app;
  }
  // Writes `table` through the real save code with the game's own callback, file name and key. The
  // closing reset drops this setup again, so the launch that follows has to do its own.
  void writeSave(const nlohmann::json& table) {
    platform::SaveFacility::init(saveCallback, "data.txt", std::string(build_settings::kSaveFacilityKey));
    ASSERT_TRUE(platform::SaveFacility::save(table));
    platform::SaveFacility::reset();
  }
  // Matches part of a line, so a test names only the text it cares about and any prefix or suffix
  // is ignored.
  bool logged(const std::string& text) const {
    for (const auto& line : log)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  static bool hasCall(const Calls& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }

  test_support::TempFolder folder;
  // Shared with the audio layer through setBackend; the fixture keeps its own pointer so that a
  // test can read the calls after the launch.
  std::shared_ptr<platform::RecordingAudioBackend> audio = std::make_shared<platform::RecordingAudioBackend>();
  std::vector<std::string> log;
};

TEST_F(StartupTest, FirstLaunchWithoutASaveStartsOnTheTitleWithEveryDefault) {
  auto app = launch();
  EXPECT_TRUE(std::dynamic_pointer_cast<TitleScene>(app->runningScene()));
  EXPECT_FALSE(app->inTransition());
  EXPECT_TRUE(MusicAndSound::isMusicOn());
  EXPECT_TRUE(MusicAndSound::isSoundOn());
  EXPECT_EQ(VeskJiangquan::get(), 0);
  EXPECT_EQ(Mingci::get(), 51326);
  EXPECT_EQ(LoginDay::get(), 1);
  EXPECT_EQ(audio->currentMusic(), config::MUSIC.login_sad);
  EXPECT_TRUE(audio->isMusicPlaying());
  EXPECT_FALSE(folder.exists("data.txt"));  // starting writes nothing
}

TEST_F(StartupTest, SavedRecordsAreInTheirModelsBeforeTheTitleAndMusicOffKeepsItSilent) {
  writeSave({{"music_on", false}, {"sound_on", false}, {"vesk_Jiangquan", 3000}, {"ming_ci_", 4000}});
  auto app = launch();
  EXPECT_FALSE(MusicAndSound::isMusicOn());
  EXPECT_FALSE(MusicAndSound::isSoundOn());
  EXPECT_EQ(VeskJiangquan::get(), 3000);
  EXPECT_EQ(Mingci::get(), 4000);
  // rfind with position 0 can match only at the very start of the call, so npos here means "does
  // not begin with playMusic".
  for (const auto& call : audio->calls()) EXPECT_EQ(call.rfind("playMusic", 0), std::string::npos) << call;
  EXPECT_TRUE(hasCall(audio->calls(), "stopMusic keep"));
}

TEST_F(StartupTest, AnUnreadableSaveLeavesTheDefaultsAndTheGameStarts) {
  folder.write("data.txt", "not a record of ours");
  auto app = launch();
  EXPECT_TRUE(std::dynamic_pointer_cast<TitleScene>(app->runningScene()));
  EXPECT_TRUE(MusicAndSound::isMusicOn());
  EXPECT_EQ(Mingci::get(), 51326);
}

TEST_F(StartupTest, PreloadsTheMainMusicAndTheFiveEffectsButNotTheTitleMusic) {
  auto app = launch();
  const Calls& calls = audio->calls();
  Calls preloads;
  for (const auto& call : calls)
    if (call.rfind("preload", 0) == 0) preloads.push_back(call);
  // Compares whole lists, so an extra, missing or reordered preload fails, and so does a preload
  // of the title music.
  EXPECT_EQ(preloads, (Calls{"preloadMusic sound/loginMusic.mp3", "preloadEffect sound/click.mp3",
                             "preloadEffect sound/click_soft.mp3", "preloadEffect sound/dalei.mp3",
                             "preloadEffect sound/shengli.mp3", "preloadEffect sound/shibai.mp3"}));
  // All before the title screen plays its music.
  auto firstPlay = std::find(calls.begin(), calls.end(), "playMusic sound/login_sad.mp3 loop");
  // Without this check a missing play call would leave an empty range, and the search below would
  // succeed without showing anything.
  ASSERT_NE(firstPlay, calls.end());
  // The list compared above holds this effect once and in last place, so if it does not occur
  // after the first play, no other preload does either.
  EXPECT_EQ(std::find(firstPlay, calls.end(), preloads.back()), calls.end());
}

TEST_F(StartupTest, TheGeneratorIsSeededFromTheClockAtEveryStart) {
  // Eight draws out of a million values each: two differently seeded sequences agree in all eight
  // only by a vanishing chance.
  auto rolls = [] {
    std::vector<int> out;
    for (int i = 0; i < 8; ++i) out.push_back(platform::Random::uniform(1, 1'000'000));
    return out;
  };
  platform::Random::seed(7);
  const auto fixed = rolls();

  // Back to the seed behind `fixed`, so a launch that left the generator alone would give the same
  // eight numbers again.
  platform::Random::seed(7);
  auto first = launch();
  const auto afterFirst = rolls();
  EXPECT_NE(afterFirst, fixed);  // the launch reseeded the generator
  // The first application is gone before the second is built, so two never exist side by side.
  first.reset();

  auto second = launch();
  EXPECT_NE(rolls(), afterFirst);  // and another launch rolls differently again
}

TEST_F(StartupTest, TheResourceFolderIsFoundAndAMissingResourceIsOnlyLogged) {
  // A "res/" in the current folder that holds the title layout and nothing else.
  const fs::path res = folder.path() / "res";
  fs::create_directories(res / "image/UI_json/TitleScene");
  fs::copy_file(fs::path(LT_TEST_RES_DIR) / "image/UI_json/TitleScene/TitleScene.json",
                res / "image/UI_json/TitleScene/TitleScene.json");
  const fs::path before = fs::current_path();
  // The current folder belongs to the whole process, which is why the old one is remembered above
  // and restored in the last line.
  fs::current_path(folder.path());
  EXPECT_EQ(MyApp::resourceFolder(), res.string() + "/");

  auto app = launch();
  EXPECT_TRUE(logged("missing resource: image/Animation_export/MN_biaoti/MN_biaoti.json"));
  auto scene = app->runningScene();
  auto kaishi = scene ? scene->findByName("Button_kaishi") : nullptr;
  ASSERT_TRUE(kaishi);
  const platform::Rect box = kaishi->boundingBoxInWorld();
  // The touch goes to the centre of the button in world coordinates: a box at x 300 with width 120
  // is touched at x 360.
  const platform::Vec2 middle{box.x + box.width / 2, box.y + box.height / 2};
  app->touchBegan(middle);
  app->touchEnded(middle);
  // 0.2 s is longer than the tenth of a second that the change of scene takes, so the introduction
  // is the running scene afterwards.
  app->tick(0.2f);
  EXPECT_TRUE(std::dynamic_pointer_cast<LoginScene>(app->runningScene()));  // the game goes on
  EXPECT_TRUE(logged("missing resource: image/UI_json/LoginScene_1/LoginScene_1.json"));
  app.reset();
  fs::current_path(before);
}

// --- the game executable -------------------------------------------------------------------

struct Outcome {
  int exitCode = -1;  // -1: did not end by itself
  std::string out, err;
};

// Finds the game relative to the running test binary, two levels up: /b/tests/startup leads to
// /b/src/lifetrader. If the link cannot be read, the error goes into `ec` instead of being thrown,
// and the caller's file check decides.
fs::path gameExecutable() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return self.parent_path().parent_path() / "src" / "lifetrader";
}

// Runs the game with `args` and only the given environment, output captured in files of
// `folder`; a run that has not ended after 30 s is killed (a hang is a failure, not a wait).
Outcome runGame(const test_support::TempFolder& folder, std::vector<std::string> args, std::vector<std::string> env) {
  Outcome o;
  const fs::path exe = gameExecutable();
  if (!fs::is_regular_file(exe)) {
    // ADD_FAILURE instead of an ASSERT, since a fatal assertion can only be used in a function
    // that returns void.
    ADD_FAILURE() << "the game executable is missing: " << exe << " (build the lifetrader target)";
    return o;
  }
  // By convention the first argument is the program itself. It is inserted before any pointer is
  // taken, because the insertion moves the strings.
  args.insert(args.begin(), exe.string());
  // Both arrays point into the strings of `args` and `env`, which are taken by value to be
  // writable; neither vector may change until the spawn is done. Each array ends with a null
  // pointer, as posix_spawn requires.
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const std::string outPath = folder.file("stdout").string(), errPath = folder.file("stderr").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Files rather than pipes: the child can write any amount without blocking while the parent only
  // polls for its end.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  // Reports failure through its return value, not through errno, and takes the path as given
  // without searching PATH.
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << exe;
    return o;
  }
  int status = 0;
  bool ended = false;
  // 3000 rounds of 10 ms make the 30 s. With WNOHANG, waitpid returns 0 while the child runs and
  // its pid once it has ended.
  for (int waited = 0; waited < 3000 && !ended; ++waited) {
    ended = waitpid(pid, &status, WNOHANG) == pid;
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!ended) {
    kill(pid, SIGKILL);
    // A killed child still has to be collected, or it would stay behind as a zombie; this wait may
    // block because SIGKILL cannot be ignored.
    waitpid(pid, &status, 0);
  } else if (WIFEXITED(status)) {
    // A child that died from a signal does not get here and keeps -1.
    o.exitCode = WEXITSTATUS(status);
  }
  o.out = folder.read("stdout").value_or("");
  o.err = folder.read("stderr").value_or("");
  return o;
}

// Copies the current environment except the named variables. The character after the name must be
// '=', so "DISPLAY" drops DISPLAY=:0 but keeps DISPLAY_X=1; the length is tested before that
// character is read. An empty list keeps everything.
std::vector<std::string> environmentWithout(std::initializer_list<std::string_view> names) {
  std::vector<std::string> out;
  for (char** e = environ; *e; ++e) {
    std::string_view entry(*e);
    bool drop = false;
    for (auto name : names) drop = drop || (entry.starts_with(name) && entry.size() > name.size() && entry[name.size()] == '=');
    if (!drop) out.emplace_back(entry);
  }
  return out;
}

TEST(GameExecutable, HelpListsEveryOption) {
  test_support::TempFolder folder;
  const Outcome o = runGame(folder, {"--help"}, environmentWithout({}));
  EXPECT_EQ(o.exitCode, 0);
  for (auto option : {"--help", "--data-dir DIR", "--platform NAME", "--window WxH", "--renderer NAME",
                      "SDL_RENDER_DRIVER", "LIFETRADER_DATA_DIR",
                      "LIFETRADER_PLATFORM", "linux", "ios", "android"})
    EXPECT_NE(o.out.find(option), std::string::npos) << option << " missing from:\n" << o.out;
  EXPECT_EQ(o.out.find("exit-after-first-frame"), std::string::npos);
  EXPECT_TRUE(o.err.empty()) << o.err;
}

TEST(GameExecutable, ABadCommandLineNamesTheProblemAndShowsTheUsage) {
  const struct {
    std::vector<std::string> args;
    const char* problem;
  } cases[] = {
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"--platform", "windows"}, "unknown platform 'windows'"},
      {{"--window", "wide"}, "window size 'wide'"},
      {{"--data-dir"}, "option --data-dir needs a value"},
      {{"--renderer", ""}, "option --renderer needs a driver name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problem);
    test_support::TempFolder folder;
    const Outcome o = runGame(folder, c.args, environmentWithout({}));
    EXPECT_EQ(o.exitCode, 2);
    // The message must open the error output, while its wording after the quoted part is left
    // free.
    EXPECT_EQ(o.err.rfind(std::string("lifetrader: ") + c.problem, 0), 0u) << o.err;
    EXPECT_NE(o.err.find("Usage: lifetrader"), std::string::npos);
  }
}

TEST(GameExecutable, WithoutADisplayItEndsWithOneSentenceSayingSo) {
  test_support::TempFolder folder;
  auto env = environmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
  const Outcome o = runGame(folder, {"--data-dir", folder.path().string()}, env);
  EXPECT_EQ(o.exitCode, 1) << "stderr:\n" << o.err;
  // On empty output the next comparison would pass by accident, since find gives npos and size() -
  // 1 wraps round to the same value.
  ASSERT_FALSE(o.err.empty());
  // The first line break must also be the last character, which means exactly one finished line.
  EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "more than one line:\n" << o.err;
  EXPECT_NE(o.err.find("display"), std::string::npos) << o.err;
  EXPECT_FALSE(folder.exists("data.txt"));
}

}  // namespace
