#include "TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "BitmapFont.h"
#include "TextRenderer.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"

namespace platform {
namespace {
std::unordered_map<std::string, Size>& sizes() {
  static std::unordered_map<std::string, Size> s;
  return s;
}
bool gImageReady = false;
bool gTtfReady = false;
}  // namespace

bool initMediaLibraries() {
  if (!gImageReady) {
    IMG_Init(IMG_INIT_PNG);
    gImageReady = true;
  }
  if (!gTtfReady) {
    if (TTF_Init() != 0) {
      Log::print(std::string("text cannot be drawn: ") + TTF_GetError());
      return false;
    }
    gTtfReady = true;
  }
  return true;
}

void shutdownMediaLibraries() {
  closeAllFonts();
  clearBitmapFonts();
  sizes().clear();
  if (gTtfReady) TTF_Quit();
  if (gImageReady) IMG_Quit();
  gTtfReady = gImageReady = false;
}

Size pictureSize(const std::string& path) {
  if (path.empty()) return {};
  if (auto it = sizes().find(path); it != sizes().end()) return it->second;
  Size s;
  if (auto full = FileUtils::fullPath(path)) {
    initMediaLibraries();
    if (SDL_Surface* surface = IMG_Load(full->c_str())) {
      s = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
      SDL_FreeSurface(surface);
    } else {
      Log::print("cannot decode picture " + *full + ": " + IMG_GetError());
    }
  }
  sizes()[path] = s;
  return s;
}

TextureCache::~TextureCache() { clear(); }

void TextureCache::clear() {
  for (auto& [path, tex] : textures_)
    if (tex) SDL_DestroyTexture(tex);
  textures_.clear();
}

SDL_Texture* TextureCache::texture(const std::string& path) {
  if (auto it = textures_.find(path); it != textures_.end()) return it->second;
  SDL_Texture* tex = nullptr;
  if (auto full = FileUtils::fullPath(path)) {
    initMediaLibraries();
    if (SDL_Surface* surface = IMG_Load(full->c_str())) {
      tex = SDL_CreateTextureFromSurface(renderer_, surface);
      if (!sizes().count(path)) sizes()[path] = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
      SDL_FreeSurface(surface);
      if (tex) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
      } else {
        Log::print("cannot make a texture of " + *full + ": " + SDL_GetError());
      }
    } else {
      Log::print("cannot decode picture " + *full + ": " + IMG_GetError());
    }
  }
  textures_[path] = tex;
  return tex;
}

}  // namespace platform
