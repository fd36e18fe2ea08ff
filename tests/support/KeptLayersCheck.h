// Draws a scene the way the window does, with its unchanged layers kept as one picture, and
// beside it the whole tree drawn afresh, both onto surfaces of the window's usual format, and
// counts the pixels where the two differ. Header-only: it reaches into the engine's renderer,
// so only test programs that see platform/src include it.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "LayerCache.h"
#include "SdlRenderer.h"
#include "TextureCache.h"
#include "platform/Application.h"

namespace test_support {

// A software renderer drawing onto a surface of the window's usual format.
struct SoftwareOutput {
  SoftwareOutput(int w, int h)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888)),
        renderer(SDL_CreateSoftwareRenderer(surface)),
        ctx(renderer, platform::Screen::scale(), platform::Screen::height()) {}
  ~SoftwareOutput() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SoftwareOutput(const SoftwareOutput&) = delete;
  SoftwareOutput& operator=(const SoftwareOutput&) = delete;
  // Ends the frame and reads it back.
  std::vector<Uint32> pixels() {
    SDL_RenderPresent(renderer);
    ctx.endFrame();
    std::vector<Uint32> out;
    out.reserve(static_cast<std::size_t>(surface->w) * surface->h);
    for (int y = 0; y < surface->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
      out.insert(out.end(), row, row + surface->w);
    }
    return out;
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  platform::SdlRenderContext ctx;
};

class KeptLayersCheck {
 public:
  // Window-sized outputs, so the scale is the application's.
  KeptLayersCheck(int w, int h) : shown_(w, h), reference_(w, h) { platform::initMediaLibraries(); }
  // Draws one frame both ways; the number of pixels that differ.
  std::size_t differingPixels(platform::Scene& scene) {
    cache_.draw(scene, shown_.ctx);
    const auto kept = shown_.pixels();
    SDL_SetRenderDrawColor(reference_.renderer, 0, 0, 0, 255);
    SDL_RenderClear(reference_.renderer);
    platform::drawTree(scene, reference_.ctx);
    const auto full = reference_.pixels();
    std::size_t differing = 0;
    for (std::size_t i = 0; i < full.size() && i < kept.size(); ++i) differing += kept[i] != full[i];
    return differing;
  }
  platform::LayerCache& cache() { return cache_; }
  SoftwareOutput& shown() { return shown_; }

 private:
  SoftwareOutput shown_, reference_;
  platform::LayerCache cache_{shown_.renderer, SDL_PIXELFORMAT_RGB888};
};

}  // namespace test_support
