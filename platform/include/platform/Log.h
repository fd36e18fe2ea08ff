// The log: plain lines on stderr (and to a sink that tests can replace). No levels; debug traces
// are printed only when the debug level is above 1.
#pragma once
#include <functional>
#include <string>

namespace platform {

class Log {
 public:
  static void print(const std::string& line);
  static void debug(const std::string& line);  // only when debugLevel() > 1
  static void setDebugLevel(int level);
  static int debugLevel();
  // Replaces where lines go; an empty function restores stderr.
  static void setSink(std::function<void(const std::string&)> sink);
};

}  // namespace platform
