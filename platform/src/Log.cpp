/*
 * Passes log lines to one replaceable sink, or to stderr while none is set. Debug lines take the
 * same way, but only from level 2 up, and the level starts at 1.
 */
#include "platform/Log.h"

#include <cstdio>

namespace platform {
namespace {
int gDebugLevel = 1;
std::function<void(const std::string&)>& sink() {
  static std::function<void(const std::string&)> s;
  return s;
}
}  // namespace

void Log::print(const std::string& line) {
  if (sink()) {
    sink()(line);
    return;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}

void Log::debug(const std::string& line) {
  if (gDebugLevel > 1) print(line);
}

void Log::setDebugLevel(int level) { gDebugLevel = level; }
int Log::debugLevel() { return gDebugLevel; }
void Log::setSink(std::function<void(const std::string&)> s) { sink() = std::move(s); }

}  // namespace platform
