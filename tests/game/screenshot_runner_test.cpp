// The screenshot runner's taps are a player's: a script that taps what a finger could not reach
// stops with the reason, and one that taps only reachable controls runs to its shot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

fs::path runnerExecutable() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return self.parent_path().parent_path() / "tools" / "screenshot";
}

struct RunnerResult {
  int exitCode;
  std::string err;
};

RunnerResult runScript(const test_support::TempFolder& folder, const std::string& steps) {
  // A fresh save is a first visit: leave the tutorial it offers before the steps under test.
  folder.write("steps.txt", "scene MainScene\nadvance 0.3\ntap Button_dangranzhidao\nadvance 0.3\n"
                            "tap Button_haode\nadvance 0.3\n" + steps);
  const std::string command = runnerExecutable().string() + " --script " + folder.file("steps.txt").string() +
                              " > " + folder.file("out").string() + " 2> " + folder.file("err").string();
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.read("err").value_or("")};
}

TEST(ScreenshotRunner, RefusesTapsAPlayerCouldNotMake) {
  ASSERT_TRUE(fs::is_regular_file(runnerExecutable())) << "build the screenshot target";
  struct Case {
    const char* what;
    std::string steps, reason;
  };
  const Case cases[] = {
      {"hidden", "tap Button_shichang\n", "the node is hidden"},
      {"disabled", "tap Button_yinhang\n", "the button is disabled"},
      {"under a dialog", "tap Button_kaishi_youxi\nadvance 0.3\ntap Button_settings_main\n", "lying above it"},
  };
  for (const auto& c : cases) {
    test_support::TempFolder folder;
    const RunnerResult run = runScript(folder, c.steps + "shot " + folder.file("shot.png").string() + "\n");
    EXPECT_NE(run.exitCode, 0) << c.what;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.what << ": " << run.err;
    EXPECT_FALSE(folder.exists("shot.png")) << c.what << ": the script stops at the refused tap";
  }
}

TEST(ScreenshotRunner, TapsTheTopmostOfSameNamedControlsAndShoots) {
  test_support::TempFolder folder;
  // The start dialog's start button lies over the main screen's, which shares its name.
  const RunnerResult run = runScript(folder, "tap Button_kaishi_youxi\nadvance 0.3\ntap Button_kaishi_youxi\nadvance 0.3\n"
                                    "tap Button_shichang\nshot " + folder.file("shot.png").string() + "\n");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(folder.exists("shot.png"));
}

}  // namespace
