// What the fuzz targets share: a scratch folder, the captured log, a failing check that stops the
// run on the input that broke it, and a small software canvas to draw on.
#pragma once
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SdlRenderer.h"
#include "platform/Node.h"

namespace fuzz {

// Reports which property the current input broke and aborts, so the fuzzer keeps the input.
[[noreturn]] void fail(const std::string& why);
inline void check(bool holds, const std::string& why) {
  if (!holds) fail(why);
}

// A folder of this process, removed at exit; clearScratch() empties it between inputs.
const std::filesystem::path& scratch();
void clearScratch();

// Log lines since the last clearLog(); the log goes nowhere else, so a run stays quiet.
const std::vector<std::string>& log();
void clearLog();

// A 180 x 240 software canvas at a quarter of the design scale, as a small window would be.
class Canvas {
 public:
  Canvas();
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  void draw(platform::Node& root);

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<platform::SdlRenderContext> context_;
};

}  // namespace fuzz
