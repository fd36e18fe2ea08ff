/*
 * Answers questions about the machine the game runs on: its platform name, opening links and the
 * wall clock. Overrides live in one function-local State that the methods reach through state(),
 * and reset() replaces it whole, which also empties the list of opened links.
 */
#include "platform/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "platform/Log.h"

namespace platform {
namespace {

struct State {
  std::optional<std::string> platformName;
  std::vector<std::string> openedURLs;
  std::function<long long()> clock;
};

State& state() {
  static State s;
  return s;
}

// Store pages are all the game opens; any other scheme could start a local program.
bool isWebURL(const std::string& url) {
  auto colon = url.find(':');
  if (colon == std::string::npos) return false;
  std::string scheme = url.substr(0, colon);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return (scheme == "http" || scheme == "https") && url.compare(colon, 3, "://") == 0;
}

}  // namespace

std::string Device::platformName() {
  // An override wins, then a non-empty environment value, then the fixed name.
  if (state().platformName) return *state().platformName;
  if (const char* env = std::getenv("LIFETRADER_PLATFORM"); env && *env) return env;
  return "linux";
}

void Device::setPlatformName(const std::string& name) {
  if (name.empty())
    state().platformName.reset();
  else
    state().platformName = name;
}

void Device::openURL(const std::string& url) {
  // Recorded before the checks, so refused and suppressed links appear in openedURLs() too.
  state().openedURLs.push_back(url);
  if (!isWebURL(url)) {
    Log::print("refused to open a link that is not a web page: " + url);
    return;
  }
  if (std::getenv("LIFETRADER_NO_URL_OPEN")) return;
  if (SDL_OpenURL(url.c_str()) != 0) Log::print("cannot open " + url + ": " + SDL_GetError());
}

const std::vector<std::string>& Device::openedURLs() { return state().openedURLs; }

long long Device::wallClockSeconds() {
  if (state().clock) return state().clock();
  return static_cast<long long>(std::time(nullptr));
}

// An empty function brings back the system time.
void Device::setWallClockOverride(std::function<long long()> clock) { state().clock = std::move(clock); }

void Device::reset() { state() = State{}; }

}  // namespace platform
