#include "TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "BitmapFont.h"
#include "FrameSweep.h"
#include "TextRenderer.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/Node.h"

namespace platform {
namespace {
std::unordered_map<std::string, Size>& sizes() {
  static std::unordered_map<std::string, Size> s;
  return s;
}
bool gImageReady = false;
bool gTtfReady = false;

// True when no pixel of the picture lets what lies below show through.
bool isOpaque(SDL_Surface* surface) {
  if (SDL_HasColorKey(surface)) return false;
  const SDL_PixelFormat* f = surface->format;
  if (f->palette) {
    for (int i = 0; i < f->palette->ncolors; ++i)
      if (f->palette->colors[i].a != SDL_ALPHA_OPAQUE) return false;
    return true;
  }
  if (!f->Amask) return true;
  if (f->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < surface->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w && opaque; ++x) opaque = (row[x] & f->Amask) == f->Amask;
  }
  SDL_UnlockSurface(surface);
  return opaque;
}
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

void sizeToPicture(Node& node, const std::string& path) {
  if (path.empty()) return;
  if (node.size() == Size{})
    node.setSize(pictureSize(path));
  else
    FileUtils::fullPath(path);
}

TextureCache::~TextureCache() { clear(); }

void TextureCache::clear() {
  for (auto& [path, entry] : textures_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  textures_.clear();
}

void TextureCache::keep(const std::string& path) {
  if (auto it = textures_.find(path); it != textures_.end()) it->second.usedInFrame = frame_;
}

void TextureCache::endFrame() { releaseUnusedTextures(textures_, frame_++); }

const TextureCache::Entry& TextureCache::texture(const std::string& path) {
  if (auto it = textures_.find(path); it != textures_.end()) {
    it->second.usedInFrame = frame_;
    return it->second;
  }
  Entry entry;
  entry.usedInFrame = frame_;
  if (auto full = FileUtils::fullPath(path)) {
    initMediaLibraries();
    if (SDL_Surface* surface = IMG_Load(full->c_str())) {
      if (!sizes().count(path)) sizes()[path] = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
      entry.opaque = isOpaque(surface);
      // An opaque picture gets a texture without alpha in the format of the screen, so that a
      // copy of it is a plain copy of rows.
      if (entry.opaque && surface->format->format != SDL_PIXELFORMAT_RGB888) {
        if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0)) {
          SDL_FreeSurface(surface);
          surface = converted;
        }
      }
      entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      SDL_FreeSurface(surface);
      if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
      } else {
        Log::print("cannot make a texture of " + *full + ": " + SDL_GetError());
      }
    } else {
      Log::print("cannot decode picture " + *full + ": " + IMG_GetError());
    }
  }
  return textures_[path] = entry;
}

}  // namespace platform
