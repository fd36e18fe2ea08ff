/*
 * Gives fuzz checks a temporary folder, a log kept in memory and a small software-rendered canvas.
 * The first scratch() call creates the folder and also redirects the log, so lines logged before
 * it are not kept. A failed check prints the kept lines to stderr and aborts.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "TextureCache.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"

namespace fs = std::filesystem;

namespace fuzz {
namespace {

std::vector<std::string>& lines() {
  static std::vector<std::string> l;
  return l;
}

void removeScratch() {
  std::error_code ignored;
  fs::remove_all(scratch(), ignored);
}

}  // namespace

// Reads lines() rather than log(): scratch() calls this from its own initializer, which log()
// would enter again.
void fail(const std::string& why) {
  std::fprintf(stderr, "fuzz check failed: %s\n", why.c_str());
  for (const auto& line : lines()) std::fprintf(stderr, "  log: %s\n", line.substr(0, 300).c_str());
  std::abort();
}

const fs::path& scratch() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "lifetrader-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) fail("cannot create a scratch folder");
    std::atexit(removeScratch);
    platform::Log::setSink([](const std::string& line) {
      // Once 1000 lines are held, later ones are dropped until clearLog(), which bounds the list.
      if (lines().size() < 1000) lines().push_back(line);
    });
    return fs::path(pattern);
  }();
  return folder;
}

void clearScratch() {
  for (const auto& entry : fs::directory_iterator(scratch())) fs::remove_all(entry.path());
}

const std::vector<std::string>& log() {
  scratch();  // installs the sink
  return lines();
}

void clearLog() {
  scratch();
  lines().clear();
}

Canvas::Canvas() {
  // The game's own pictures and fonts, so that real layouts and exports draw what they name.
  platform::FileUtils::addSearchPath(LT_FUZZ_RES_DIR);
  platform::initMediaLibraries();
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, 180, 240, 32, SDL_PIXELFORMAT_ARGB8888);
  renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  if (!renderer_) fail(std::string("no software renderer: ") + SDL_GetError());
  // 0.25 of 960 gives 240, the surface's height.
  context_ = std::make_unique<platform::SdlRenderContext>(renderer_, 0.25f, 960.0f);
}

Canvas::~Canvas() {
  // The context draws through the renderer and the renderer into the surface, so they go in
  // reverse order of creation.
  context_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

void Canvas::draw(platform::Node& root) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // Without this, pixels of the previously drawn tree would remain.
  SDL_RenderClear(renderer_);
  platform::drawTree(root, *context_);
  SDL_RenderPresent(renderer_);
}

}  // namespace fuzz
