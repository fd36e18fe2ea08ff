// Facts about the device and the few system services the game uses.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Device {
 public:
  // "linux" on the desktop, unless overridden (--platform / LIFETRADER_PLATFORM) with "ios"
  // or "android" to exercise those paths.
  static std::string platformName();
  static void setPlatformName(const std::string& name);
  // Opens a URL in the system browser (SDL_OpenURL); every request is also recorded.
  static void openURL(const std::string& url);
  static const std::vector<std::string>& openedURLs();
  // Wall-clock seconds since the epoch; tests can pin it.
  static long long wallClockSeconds();
  static void setWallClockOverride(std::function<long long()> clock);  // empty = real clock
  static void reset();  // tests
};

}  // namespace platform
