// Process start to the first drawn frame of the title screen: spawns the real game executable
// in its first-frame mode (it draws the title once, with SDL's dummy video driver when there is
// no display, reports it on stdout and exits) and stops the clock at that report. Point
// LIFETRADER_EXE at another build of the game to measure that one.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "TempFolder.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

fs::path gameExecutable() {
  if (const char* env = std::getenv("LIFETRADER_EXE"); env && *env) return env;
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self.parent_path().parent_path() / "src" / "lifetrader";
}

// Starts the executable with its stdout on a pipe; returns its pid (or -1) and the pipe's end.
pid_t spawnGame(const fs::path& exe, const fs::path& dataDir, int& readEnd) {
  std::vector<std::string> args = {exe.string(), "--exit-after-first-frame", "--data-dir", dataDir.string()};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int fds[2];
  if (pipe(fds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    return -1;
  }
  readEnd = fds[0];
  return pid;
}

// Reads until the game reports its first frame (true) or closes its output (false).
bool waitForFirstFrame(int fd) {
  static constexpr std::string_view kSignal = "first frame drawn";
  std::string seen;
  char buffer[256];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
    seen.append(buffer, static_cast<std::size_t>(n));
    if (seen.find(kSignal) != std::string::npos) return true;
  }
  return false;
}

void BM_StartToFirstTitleFrame(benchmark::State& state) {
  const fs::path exe = gameExecutable();
  std::error_code ec;
  if (!fs::is_regular_file(exe, ec)) {
    state.SkipWithError(("game executable not found: " + exe.string() + " (set LIFETRADER_EXE)").c_str());
    return;
  }
  const bench::TempFolder folder;
  if (!folder.created()) {
    state.SkipWithError("cannot create a temporary data folder");
    return;
  }
  for (auto _ : state) {
    int fd = -1;
    const pid_t pid = spawnGame(exe, folder.path(), fd);
    if (pid < 0) {
      state.SkipWithError("cannot start the game");
      break;
    }
    const bool drawn = waitForFirstFrame(fd);
    // Shutting down is not part of the figure.
    state.PauseTiming();
    close(fd);
    int status = 0;
    waitpid(pid, &status, 0);
    state.ResumeTiming();
    if (!drawn || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the game did not draw its first frame");
      break;
    }
  }
}
BENCHMARK(BM_StartToFirstTitleFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
